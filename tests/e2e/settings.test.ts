import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { process_runs, wait_for_child } from '@tests/support/processes';
import { start_program } from '@tests/support/program';
import { start_signed_in, workbench } from '@tests/support/service';
import { show_section } from '@tests/support/settings_page';
import { wait_until } from '@tests/support/waiting';
import { expect } from 'vitest';

function painted_theme(page: Page) {
  return page.evaluate(() => document.documentElement.dataset.theme);
}

journey('language, theme and a key chord hold after a restart', async ({ desktop, service }) => {
  const first = await start_signed_in(desktop, service);
  await show_section(first.page, 'general');
  await first.page.click({ text: 'English' });

  await show_section(first.page, 'appearance');
  await first.page.click({ text: 'Light' });
  await expect.poll(() => painted_theme(first.page)).toBe('light');

  await show_section(first.page, 'keys');
  await first.page.click({ text: 'Settings: Ctrl+,' });
  await first.page.press('Ctrl+Alt+j');
  await expect.poll(() => first.page.invoke('kv_get', { key: 'settings' })).toContain('Ctrl+Alt+J');
  await first.program.quit();

  const { page } = await start_program(desktop);
  await page.click('#app-header');
  await page.press('Ctrl+Alt+j');
  expect(await page.text('#settings-page h1')).toBe('General');
  expect(await painted_theme(page)).toBe('light');
});

/** Runs in the page: notes the focused control, and counts those that never had the focus. */
function count_unvisited(): number {
  document.activeElement?.setAttribute('data-visited', '');
  const controls = '#settings-page :is(button, input, select, textarea):enabled';
  return document.querySelectorAll(`${controls}:not([data-visited])`).length;
}

journey('Tab reaches every control of every section', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  await show_section(page, 'general');
  const sections = await page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>('[data-section]')].map(({ dataset }) =>
      String(dataset.section),
    ),
  );

  for (const id of sections) {
    await show_section(page, id);
    await wait_until(`every control of ${id}`, async () => {
      await page.press('Tab');
      return (await page.evaluate(count_unvisited)) === 0;
    });
  }
});

journey('a theme goes out to a file and comes back', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  const file = join(desktop.home, 'paper.json');
  await show_section(page, 'appearance');

  await page.click('[data-preset="Paper"]');
  await page.click('#theme-export');
  await desktop.choose_file(file);
  await page.wait_for({ text: `Сохранено: ${file}` });

  await page.click('[data-preset="Forest"]');
  await page.click('#theme-import');
  await desktop.choose_file(desktop.write_file('broken.json', '[]'));
  expect(await page.text('#theme-error')).toBe('ожидается объект JSON');
  expect(await painted_theme(page)).toBe('dark');

  await page.click('#theme-import');
  await desktop.choose_file(file);
  await page.wait_for('[data-preset="Paper"][aria-pressed="true"]');
  expect(await painted_theme(page)).toBe('light');
});

journey('signing out warns when the service could not be told', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  await show_section(page, 'subscription');
  await page.click({ text: 'Модели' });
  await page.click('#test-zub');
  await page.wait_for({ text: 'OK' });

  await service.close();
  await show_section(page, 'subscription');
  await page.click('#acc-logout');

  expect(await page.text('#login-warning')).toMatch(/ключ/i);
  expect(await desktop.secret('zub:account')).toBeNull();
});

journey('data can be exported, and clearing it leaves nothing', async ({ desktop, service }) => {
  const env = { BRIVEL_WORKSPACE: desktop.home };
  const { page, program } = await start_signed_in(desktop, service, { env });
  const file = join(desktop.home, 'history.json');
  const shell = await wait_for_child(desktop, program, 'bash');
  await page.invoke('history_add', { workspace: '/app', msg: { role: 'user', content: 'Привет' } });

  await show_section(page, 'web');
  await page.click({ text: 'Brave' });
  await page.fill('input[type="password"]', 'brave-key');
  await show_section(page, 'privacy');
  await expect.poll(() => desktop.secret('search:brave')).toBe('brave-key');

  await page.click({ text: 'Экспорт…' });
  await desktop.choose_file(file);
  await page.wait_for({ text: 'Экспортировано' });
  const [record] = JSON.parse(readFileSync(file, 'utf8'));
  expect(record).toMatchObject({ content: 'Привет' });
  expect(Object.keys(record)).toEqual(['workspace', 'role', 'content', 'agent', 'ts']);

  await page.click({ text: 'Удалить' });
  await page.answer_confirm('dismiss');
  expect(await page.invoke('history_tasks')).toHaveLength(1);
  expect(await page.has(workbench)).toBe(true);

  await page.click({ text: 'Удалить' });
  expect(await page.answer_confirm('accept')).toBe('Удалить все данные Zub Zido?');
  await page.wait_for('#login-screen');

  expect(await page.invoke('history_tasks')).toEqual([]);
  expect(await page.invoke('kv_get', { key: 'settings' })).toBeNull();
  expect(await desktop.secret('search:brave')).toBeNull();
  expect(await desktop.secret('zub:account')).toBeNull();
  await expect.poll(() => process_runs(shell)).toBe(false);
});
