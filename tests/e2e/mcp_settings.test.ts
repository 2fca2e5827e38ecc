import { dirname } from 'node:path';
import { ask, finished_reply, start_in_project } from '@tests/support/chat_page';
import { in_checkout } from '@tests/support/checkout';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { process_runs, wait_for_child } from '@tests/support/processes';
import { start_signed_in } from '@tests/support/service';
import { show_section } from '@tests/support/settings_page';
import { tool_results } from '@tools/stand-in/completions';
import { call_tool } from '@tools/stand-in/steps';
import { expect } from 'vitest';

const server_program = in_checkout('node_modules/.bin/mcp-server-filesystem');

async function connect_file_server(desktop: Desktop, page: Page, folder: string) {
  await show_section(page, 'connectors-skills');
  await page.click('[data-tab="external"]');
  await page.fill({ text: 'Имя MCP-сервера' }, 'fs');
  await page.fill({ text: 'Команда MCP-сервера' }, `"${server_program}" "${folder}"\n`);

  await page.click({ text: 'Подключить' });
  await desktop.press_in_window('MCP', 'alt+y');
  await page.wait_for({ text: 'read_text_file' });
}

journey('a tool server is added, tried, and ended by deleting it', async ({ desktop, service }) => {
  const folder = dirname(desktop.write_file('my notes/note.txt', ''));
  const { page, program } = await start_signed_in(desktop, service);
  await connect_file_server(desktop, page, folder);
  const server = await wait_for_child(desktop, program, 'mcp-server');

  await page.click({ text: 'Тест: list_allowed_directories' });
  expect(await page.text('#mcp-servers pre')).toContain(folder);
  await page.screenshot('settings with a tool server');

  await page.click({ text: 'Удалить' });
  await page.wait_for({ text: 'Серверов нет' });
  await expect.poll(() => process_runs(server)).toBe(false);
});

journey('the agent calls a server’s tool only when allowed', async ({ desktop, service }) => {
  const { page, project } = await start_in_project(desktop, service, { 'note.txt': 'Купить хлеб' });
  await connect_file_server(desktop, page, project);
  await page.click('#settings-back');

  const read_note = call_tool('mcp__fs__read_text_file', { path: `${project}/note.txt` });
  service.model.script(read_note, read_note, 'Прочитал.');
  await ask(page, '/agent что в заметке');

  expect(await page.answer_confirm('dismiss')).toContain('MCP fs → read_text_file');
  await page.answer_confirm('accept');
  expect(await finished_reply(page)).toContain('Прочитал.');
  expect(service.model.requests.map(tool_results).at(-1)).toEqual([
    expect.not.stringContaining('хлеб'),
    'Купить хлеб',
  ]);
});

journey('clearing all data ends the tool servers', async ({ desktop, service }) => {
  const { page, program } = await start_signed_in(desktop, service);
  await connect_file_server(desktop, page, desktop.home);
  const server = await wait_for_child(desktop, program, 'mcp-server');

  await show_section(page, 'privacy');
  await page.click({ text: 'Удалить' });
  await page.answer_confirm('accept');
  await expect.poll(() => process_runs(server)).toBe(false);
});
