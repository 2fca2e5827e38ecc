import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  ask,
  choose,
  finished_reply,
  last_reply,
  run_palette_command,
  start_in_project,
} from '@tests/support/chat_page';
import { journey } from '@tests/support/journey';
import { show_section } from '@tests/support/settings_page';
import { text_of, tool_results } from '@tools/stand-in/completions';
import { call_tool, hold } from '@tools/stand-in/steps';
import { expect } from 'vitest';

const cart = (total: string) => `export function total(items) {\n  return ${total};\n}\n`;
const files = { 'cart.js': cart('0') };
const write = (path: string, content: string) => call_tool('write_file', { path, content });

const review = '[role=dialog]';
const accept = { text: 'Принять' };
const toggle_theme = 'Настройки: светлая/тёмная тема';

journey(
  'the agent changes only what the user accepts, and undo takes it back',
  async ({ desktop, service }) => {
    const { page, project } = await start_in_project(desktop, service, files, {
      BRIVEL_OPEN: 'cart.js',
    });
    const on_disk = (name: string) => readFileSync(join(project, name), 'utf8');
    service.model.script(
      write('cart.js', cart('NaN')),
      write('cart.js', cart('items.length')),
      call_tool('run_command', { command: 'grep -c items cart.js | tee count.txt' }),
      'Сумма теперь считает **товары**.',
    );

    await ask(page, '/agent почини сумму');
    await expect.poll(() => page.text(review)).toContain('return NaN');
    await page.click({ text: 'Отклонить' });

    await expect.poll(() => page.text(review)).toContain('return items.length');
    expect(on_disk('cart.js')).toBe(cart('0'));
    await page.screenshot('agent review');
    await page.click(accept);

    expect(await page.answer_confirm('accept')).toContain('$ grep -c items cart.js');
    expect(await finished_reply(page)).toContain('Сумма теперь считает товары.');
    expect(on_disk('cart.js')).toBe(cart('items.length'));
    expect(on_disk('count.txt')).toBe('2\n');
    expect(service.model.requests.map(tool_results).at(-1)).toEqual([
      'rejected by user in patch review',
      'ok',
      'exit 0\n2\n',
    ]);
    await expect.poll(() => page.text('.cm-content')).toContain('items.length');
    await page.screenshot('agent done');

    await run_palette_command(page, 'Агент: отменить последнее изменение');
    await page.wait_for({ text: 'Отменено: cart.js' });
    expect(on_disk('cart.js')).toBe(cart('0'));
    await expect.poll(() => page.text('.cm-content')).toContain('return 0');
  },
);

journey('the agent never overwrites what it has not seen', async ({ desktop, service }) => {
  const { page, project } = await start_in_project(desktop, service, files, {
    BRIVEL_THEME: 'light',
  });
  const path = (name: string) => join(project, name);
  const picture = Buffer.from([0x89, 0xff, 0xfe]);
  writeFileSync(path('logo.png'), picture);
  service.model.script(
    [write('logo.png', 'text'), write('lib/a.js', ''), write('cart.js', cart('1'))],
    write('notes.md', '# Заметки\n'),
    'Готово.',
  );

  await choose(page, '#mode-picker', 'Build');
  await ask(page, 'Наведи порядок');
  await expect.poll(() => page.text(review)).toContain('return 1');
  await page.screenshot('agent review light');
  writeFileSync(path('cart.js'), cart('"mine"'));
  await page.click(accept);

  await expect.poll(() => page.text(review)).toContain('хочет создать');
  await page.press('Enter');
  await finished_reply(page);

  expect(service.model.requests.map(tool_results).at(-1)).toEqual([
    expect.stringContaining('cannot be read as text'),
    expect.stringContaining('lib does not exist'),
    expect.stringContaining('nothing was written'),
    'ok',
  ]);
  expect(readFileSync(path('logo.png'))).toEqual(picture);
  expect(readFileSync(path('cart.js'), 'utf8')).toBe(cart('"mine"'));
  await page.screenshot('agent done light');

  await page.click({ text: 'Отменить последнее' });
  await expect.poll(() => existsSync(path('notes.md'))).toBe(false);
});

journey('a sub-agent can be stopped while the agent goes on', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files);
  const spawn = (role: string, task: string) => call_tool('spawn_subagent', { role, task });
  service.model.script([spawn('tester', 'Прогнать тесты'), spawn('reviewer', 'Прочитать код')]);
  service.model.answer_with(({ messages }) =>
    text_of(messages[1]) === 'Прогнать тесты' ? hold() : 'Замечаний нет.',
  );

  await ask(page, '/agent проверь проект');
  await page.wait_for('[data-subagent=done]');
  await run_palette_command(page, 'Вид: агенты');
  await page.click({ text: 'Ревьюер', within: '#left-panel' });
  await page.screenshot('agent sub-agents');
  await page.click({ text: 'Остановить под-агента' });

  await finished_reply(page);
  expect(service.model.requests.map(tool_results).at(-1)).toEqual([
    'под-агент остановлен пользователем',
    'Замечаний нет.',
  ]);
});

journey('the server agent shows its steps and a screenshot', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files);
  const picture_width = () =>
    page.evaluate(() => document.querySelector<HTMLImageElement>('[data-step] img')?.naturalWidth);
  const thumbnail_widths = () =>
    page.evaluate(() =>
      [...document.querySelectorAll('[data-step] img')].map(
        (picture) => picture.getBoundingClientRect().width,
      ),
    );

  await page.click('#agent-toggle');
  await ask(page, 'Открой сайт');
  await finished_reply(page);
  await page.click({ text: 'Вывод', within: last_reply });
  expect(await page.text('[data-step] pre')).toContain('stand-in');
  await expect.poll(picture_width).toBeGreaterThan(0);
  expect(await thumbnail_widths()).toEqual([224]);
  await page.screenshot('server agent');

  await page.click({ text: 'Открыть снимок' });
  await page.wait_for('[role=dialog] img');
  await page.screenshot('server agent screenshot');
  await page.press('Escape');
  await expect.poll(() => page.has('[role=dialog]')).toBe(false);

  await run_palette_command(page, toggle_theme);
  await show_section(page, 'appearance');
  await page.click('[aria-label="Размер шрифта"]');
  await page.press('End');
  await page.click('#settings-back');
  await ask(page, 'Ещё раз');
  await expect.poll(() => service.agent.requests[1]?.chatId).toBe('stand-in-chat');
  await finished_reply(page);
  // The largest interface font leaves the pictures as they were.
  await expect.poll(thumbnail_widths).toEqual([224, 224]);
  await page.screenshot('server agent light');
});
