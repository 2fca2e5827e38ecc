import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import { launch, program_path, start_program } from '@tests/support/program';
import { sign_in, start_signed_in } from '@tests/support/service';
import { show_section } from '@tests/support/settings_page';
import { expect } from 'vitest';

const main = 'Zub Zido';
const quick = 'Zub Quick Panel';
const hotkey = 'ctrl+alt+space';

const press = (desktop: Desktop, ...keys: string[]) => desktop.run('xdotool', 'key', ...keys);

/** Another program's window, which takes the focus. */
async function open_other_window(desktop: Desktop): Promise<void> {
  desktop.spawn('xmessage', ['-title', 'Other', 'text']);
  await desktop.wait_for_focus('Other');
}

journey(
  'the hotkey toggles the panel from any window, whatever the lock keys',
  async ({ desktop, service }) => {
    const { page } = await start_signed_in(desktop, service, { env: { ZUB_MEDIA_MOCK: '1' } });
    await open_other_window(desktop);

    for (const lock of ['Caps_Lock', 'Num_Lock', 'Caps_Lock', 'Num_Lock']) {
      await press(desktop, lock, hotkey);
      await desktop.wait_for_focus(quick);
      await press(desktop, hotkey);
      await expect.poll(() => desktop.find_window(quick)).toBeNull();
    }

    await page.switch_to('#quick');
    await page.wait_for({ text: 'Mock Track One' });
    await press(desktop, hotkey);
    await desktop.wait_for_focus(quick);
    await page.click({ text: 'Вперёд' });
    await page.wait_for({ text: 'Mock Track Two' });
    await desktop.screenshot('quick panel');
    await press(desktop, 'Escape');
    await expect.poll(() => desktop.find_window(quick)).toBeNull();

    await press(desktop, hotkey);
    await desktop.wait_for_focus(quick);
    await press(desktop, 'Escape');
    await expect.poll(() => desktop.find_window(quick)).toBeNull();

    await press(desktop, hotkey);
    await desktop.wait_for_focus(quick);
    await desktop.run('wmctrl', '-F', '-a', 'Other');
    await expect.poll(() => desktop.find_window(quick)).toBeNull();
  },
);

journey(
  'started minimized, the program is reached through the panel',
  async ({ desktop, service }) => {
    sign_in(desktop, service);
    const { page, program } = await start_program(desktop, { args: ['--minimized'] });
    await page.switch_to('#quick');
    await page.wait_for({ text: 'Быстрая панель Zub' });
    expect(program.errors).toContain('[zub] started minimized to tray');
    expect(await desktop.find_window(main)).toBeNull();

    await press(desktop, hotkey);
    await desktop.wait_for_focus(quick);
    await press(desktop, 'Return');

    await desktop.wait_for_focus(main);
    await expect.poll(() => desktop.find_window(quick)).toBeNull();
  },
);

journey('signed out, the hotkey brings back the main window', async ({ desktop }) => {
  const { page } = await start_program(desktop);
  await page.invoke('window.minimize');
  await open_other_window(desktop);

  await press(desktop, hotkey);

  await desktop.wait_for_focus(main);
  expect(await desktop.find_window(quick)).toBeNull();
  await page.switch_to('#quick');
  await page.wait_for('#quick-locked');
});

journey(
  'a chord that another program holds is refused, and the old one stays',
  async ({ desktop }) => {
    const { page } = await start_program(desktop);
    const second = launch(desktop, { args: ['--minimized'] });
    await expect
      .poll(() => second.errors)
      .toContain(`[zub] global hotkey ${hotkey} not registered`);
    await second.quit();

    await page.invoke('set_quick_hotkey', { accel: ' Ctrl+Shift+K ' });
    // The window manager closes windows with this one.
    await expect(page.invoke('set_quick_hotkey', { accel: 'Alt+F4' })).rejects.toThrow(
      'не удалось назначить alt+f4: сочетание занято другой программой',
    );

    await open_other_window(desktop);
    await press(desktop, 'ctrl+shift+k');
    await desktop.wait_for_focus(main);
  },
);

journey(
  'the settings move the hotkey for good and start the program at login',
  async ({ desktop, service }) => {
    const entry = join(desktop.home, '.config/autostart/dev.brivel.ide.desktop');
    const first = await start_signed_in(desktop, service);
    await show_section(first.page, 'desktop');
    await first.page.click('[aria-label=Автозапуск]:enabled');
    await first.page.fill({ text: 'Горячая клавиша быстрой панели' }, 'Ctrl+F9');
    await first.page.click({ text: 'Применить' });
    await first.page.wait_for({ text: 'Хоткей применён' });
    await first.page.screenshot('settings desktop');
    expect(readFileSync(entry, 'utf8')).toContain(program_path);
    await first.program.quit();

    const { page } = await start_signed_in(desktop, service);
    await show_section(page, 'desktop');
    await page.click('[aria-label=Автозапуск]:checked');
    await expect.poll(() => existsSync(entry)).toBe(false);
    await press(desktop, 'ctrl+F9');
    await desktop.wait_for_focus(quick);
  },
);
