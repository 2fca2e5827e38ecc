import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { start_in_project } from '@tests/support/chat_page';
import { journey } from '@tests/support/journey';
import { show_section } from '@tests/support/settings_page';
import { expect } from 'vitest';

const editor = '.cm-content';
const chat_input = '#chat-input';
const files = { 'notes.txt': 'один' };
const env = { BRIVEL_OPEN: 'notes.txt' };

/** The display server's numbers for the keys themselves, whatever the layout puts on them. */
const key = { ctrl: 37, s: 39, f: 41, z: 52 };

journey('shortcuts work under the Russian layout', async ({ desktop, service }) => {
  const { page, project } = await start_in_project(desktop, service, files, env);
  const press = (...keys: number[]) => desktop.run('xdotool', 'key', keys.join('+'));

  await page.click(editor);
  await desktop.run('setxkbmap', '-layout', 'ru,us');
  await press(key.s);
  await press(key.ctrl, key.s);
  await expect.poll(() => readFileSync(join(project, 'notes.txt'), 'utf8')).toBe('одины');

  await press(key.ctrl, key.z);
  await expect.poll(() => page.text(editor)).toMatch(/^один$/m);

  await press(key.ctrl, key.f);
  await page.wait_for({ text: 'заменить все' });
});

journey('undo in a text field stays in that field', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files, env);
  await page.click(editor);
  await page.type('!');
  await page.click(chat_input);
  await page.type('a');

  await page.press('Ctrl+z');
  await expect.poll(() => page.text(chat_input)).toBe('');
  await page.press('Ctrl+Shift+Z');
  await expect.poll(() => page.text(chat_input)).toBe('a');

  await page.press('Ctrl+z');
  await page.press('Ctrl+z');
  await page.type('b');
  await expect.poll(() => page.text(chat_input)).toBe('b');
  expect(await page.text(editor)).toContain('один!');
});

journey(
  'the logo key makes a chord, and a letter alone stays a letter',
  async ({ desktop, service }) => {
    const { page } = await start_in_project(desktop, service, files);
    const settings = () => page.invoke('kv_get', { key: 'settings' });
    await show_section(page, 'keys');
    await page.click({ text: 'Поиск: Ctrl+Shift+F' });
    await desktop.run('xdotool', 'key', 'super+j');
    await expect.poll(settings).toContain('"keys":"Ctrl+J"');

    await page.press('Escape');
    await page.click(chat_input);
    await desktop.run('xdotool', 'type', 'jk');
    await expect.poll(() => page.text(chat_input)).toBe('jk');
    await desktop.run('xdotool', 'key', 'super+j');
    await page.wait_for('[aria-label="Поиск по проекту"]');
  },
);
