import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import { launch, start_program } from '@tests/support/program';
import { sign_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import { call_tool } from '@tools/stand-in/steps';
import { expect } from 'vitest';

const title = 'Zub Zido';

async function geometry(desktop: Desktop) {
  const info = await desktop.run('xwininfo', '-id', await desktop.wait_for_window(title));
  const read = (label: string) => Number(info.match(`${label}: +(-?\\d+)`)?.[1]);
  return {
    x: read('Absolute upper-left X'),
    y: read('Absolute upper-left Y'),
    width: read('Width'),
    height: read('Height'),
  };
}

/** Drags with the real pointer from a point in the window, until the window has `changed`. */
async function drag(desktop: Desktop, from: number[], by: number[], changed: object) {
  const window = await desktop.wait_for_window(title);
  const xdotool = (...words: (string | number)[]) => desktop.run('xdotool', ...words.map(String));
  await xdotool('mousemove', '--window', window, ...from, 'mousedown', 1);
  await xdotool('mousemove_relative', '--', ...by);

  // The window manager takes over a moment after the press, and follows only later moves.
  const nudge_and_look = async () => {
    await xdotool('mousemove_relative', 1, 0, 'mousemove_relative', '--', -1, 0);
    return geometry(desktop);
  };
  await expect.poll(nudge_and_look).toMatchObject(changed);
  await xdotool('mouseup', 1);
}

journey(
  'the frameless window moves by its title bar and resizes at its edges',
  async ({ desktop }) => {
    const { page } = await start_program(desktop);
    await page.wait_for('#login-screen');
    const start = await geometry(desktop);
    expect(start).toMatchObject({ width: 1440, height: 900 });

    await drag(desktop, [600, 20], [50, 30], { x: start.x + 50, y: start.y + 30 });
    await drag(desktop, [1438, 400], [-200, 0], { width: 1240, height: 900 });
    await drag(desktop, [1238, 898], [-600, -600], { width: 900, height: 600 });

    await page.invoke('window.toggle_maximize');
    await expect.poll(() => geometry(desktop)).toMatchObject({ width: 1920 });
    await expect(page.invoke('window.hide', { label: 'other' })).rejects.toThrow(
      'window not found',
    );
  },
);

journey('text goes out and comes back through the real file dialogs', async ({ desktop }) => {
  const { page } = await start_program(desktop);
  const file = join(desktop.home, 'theme.json');
  const answer_with = async (command: string, args: object, path: string) =>
    (await Promise.all([page.invoke(command, args), desktop.choose_file(path)]))[0];

  expect(await answer_with('export_text', { defaultName: 'a.json', content: 'тема' }, file)).toBe(
    file,
  );
  expect(readFileSync(file, 'utf8')).toBe('тема');
  expect(await answer_with('import_text', { ext: ['json'] }, file)).toBe('тема');

  const folder = dirname(desktop.write_file('project/file', ''));
  expect(await answer_with('dialog.pick_folder', {}, folder)).toBe(folder);
});

journey('a question takes a stray Enter for a No', async ({ desktop }) => {
  const { page } = await start_program(desktop);
  const ask = async (key: string) => {
    const answer = page.invoke('dialog.ask', {
      title: 'Question',
      message: '<b>100%s</b>\n'.repeat(99),
    });
    await desktop.press_in_window('Question', key);
    return answer;
  };

  expect(await ask('Return')).toBe(false);
  expect(await ask('alt+y')).toBe(true);
});

journey('the page comes back when its web process dies', async ({ desktop }) => {
  const { program, page } = await start_program(desktop);
  await page.invoke('kv_set', { key: 'settings', value: JSON.stringify({ closeAction: 'quit' }) });

  await desktop.run('pkill', '-KILL', '-P', String(program.process.pid), 'WebKitWebProces');
  await expect.poll(() => program.errors).toContain('[zub] the web process ended');

  // Only a living page can turn the request into quitting.
  await wait_until('the page to quit', async () => {
    await desktop.run('wmctrl', '-F', '-c', title).catch(() => {});
    return program.process.exitCode !== null;
  });
  expect(await program.exit).toBe(0);
});

// Under a WebDriver the page's questions use the web view's own box, so this one goes without.
journey(
  "the agent's command waits for a Yes in the desktop's box",
  async ({ desktop, service }) => {
    const made = join(desktop.home, 'made');
    const windows = async () => (await desktop.run('wmctrl', '-l')).match(/^0x\w+/gm) ?? [];
    service.model.script(call_tool('run_command', { command: `touch ${made}` }), 'Готово.');
    sign_in(desktop, service);
    launch(desktop, { env: { BRIVEL_WORKSPACE: desktop.home, BRIVEL_PROMPT: '/agent go' } });

    const box = await wait_until('the question', async () => (await windows())[1]);
    expect(existsSync(made)).toBe(false);
    await desktop.run('xdotool', 'windowactivate', '--sync', box, 'key', 'alt+y');

    await expect.poll(() => existsSync(made)).toBe(true);
  },
);
