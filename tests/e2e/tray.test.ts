import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import { start_program } from '@tests/support/program';
import { start_signed_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import { expect } from 'vitest';

const watcher = 'org.kde.StatusNotifierWatcher';

/** Gives a function that reads the bus names of the items that have registered so far. */
async function record_registrations(desktop: Desktop): Promise<() => string[]> {
  const log = join(desktop.home, 'bus.log');
  desktop.spawn('sh', ['-c', `exec dbus-monitor member=RegisterStatusNotifierItem > ${log}`]);
  await wait_until('the bus monitor', () => readFileSync(log, 'utf8'));

  const registration = /RegisterStatusNotifierItem\s+string "(.+)"/g;
  return () => [...readFileSync(log, 'utf8').matchAll(registration)].map(([, name = '']) => name);
}

/** Whether the window manager lists the window, as a task bar does: a minimised one too. */
async function is_listed(desktop: Desktop, title: string): Promise<boolean> {
  const windows = await desktop.run('wmctrl', '-l');
  return windows.split('\n').some((line) => line.endsWith(` ${title}`));
}

journey(
  'hiding keeps the window within reach while no tray shows the icon',
  async ({ desktop }) => {
    const title = 'Zub Zido';
    const registered = await record_registrations(desktop);
    const { page, program } = await start_program(desktop);
    await expect.poll(() => program.errors).toContain('[zub] tray unavailable: ');

    await page.invoke('window.hide');
    await expect.poll(() => desktop.find_window(title)).toBeNull();
    expect(await is_listed(desktop, title)).toBe(true);

    const tray_host = desktop.spawn('dbus-test-tool', ['echo', `--name=${watcher}`]);
    await expect.poll(registered).toHaveLength(1);
    await desktop.run('wmctrl', '-a', title);
    await desktop.wait_for_window(title);
    await page.invoke('window.hide');
    await expect.poll(() => is_listed(desktop, title)).toBe(false);

    tray_host.kill();
    await expect.poll(() => is_listed(desktop, title)).toBe(true);
  },
);

journey(
  'the tray icon registers with each tray host and obeys it',
  async ({ desktop, service }) => {
    const registered = await record_registrations(desktop);
    const { program } = await start_signed_in(desktop, service);
    await expect.poll(() => program.errors).toContain('[zub] tray unavailable: ');

    const start_tray_host = () => desktop.spawn('dbus-test-tool', ['echo', `--name=${watcher}`]);
    const first_host = start_tray_host();
    await expect.poll(registered).toHaveLength(1);
    first_host.kill();
    await expect.poll(() => program.errors.match(/tray unavailable/g)).toHaveLength(2);
    start_tray_host();
    await expect.poll(registered).toHaveLength(2);

    const call = (path: string, method: string, ...args: string[]) =>
      desktop.run(
        'gdbus',
        'call',
        '--session',
        `--dest=${registered()[1]}`,
        `--object-path=${path}`,
        `--method=${method}`,
        '--',
        ...args,
      );
    const call_item = call.bind(null, '/StatusNotifierItem');
    const choose = (id: string) =>
      call('/MenuBar', 'com.canonical.dbusmenu.Event', id, 'clicked', '<0>', '0');

    const properties = await call_item(
      'org.freedesktop.DBus.Properties.GetAll',
      'org.kde.StatusNotifierItem',
    );
    expect(properties).toMatch(
      /'Id': <'zub'>.*'IconPixmap': <\[\(128, 128, .*'Zub Zido', ''\)>.*'\/MenuBar'/,
    );
    expect(await call('/MenuBar', 'com.canonical.dbusmenu.GetLayout', '0', '-1', '[]')).toMatch(
      /1, .*Show \/ hide Zub Zido.*2, .*Быстрая панель \(Ctrl\+Alt\+Space\).*separator.*4, .*Quit Zub Zido/,
    );

    await desktop.wait_for_focus('Zub Zido');
    await choose('1');
    await expect.poll(() => desktop.find_window('Zub Zido')).toBeNull();
    await call_item('org.kde.StatusNotifierItem.Activate', '0', '0');
    await desktop.wait_for_focus('Zub Quick Panel');
    await choose('2');
    await expect.poll(() => desktop.find_window('Zub Quick Panel')).toBeNull();

    // The program may be gone before its reply has left.
    await Promise.allSettled([choose('4')]);
    expect(await program.exit).toBe(0);
  },
);
