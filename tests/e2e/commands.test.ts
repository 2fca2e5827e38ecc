import { read_host_table } from '@tests/support/command_table';
import { journey } from '@tests/support/journey';
import { start_signed_in } from '@tests/support/service';
import { expect } from 'vitest';

// A command reads its states before its arguments, so asking for an argument proves them present.
journey('every command answers a call without arguments', async ({ desktop, service }) => {
  const { page, program } = await start_signed_in(desktop, service);
  const { account_login_browser, app_quit, ...immediate } = read_host_table();
  expect([account_login_browser, app_quit]).toEqual([[], []]);

  for (const [name, keys] of Object.entries(immediate)) {
    const refusal = await page.invoke(name).then(() => '', String);
    const needs_argument = keys.some((key) => !key.endsWith('?'));
    expect.soft(refusal, name).toMatch(needs_argument ? `${name} missing required key` : /^$/);
  }

  await page.evaluate(() => {
    const answer = window.zubHost?.invoke('account_login_browser', {});
    answer?.catch((refusal) => Object.assign(document.body.dataset, { refusal }));
  });
  await expect.poll(() => desktop.opened().at(-1)).toContain('/ide-login');
  await page.invoke('account_login_cancel');
  await page.wait_for('[data-refusal="Вход отменён"]');

  // The program may be gone before the driver has had its answer.
  page.invoke('app_quit').catch(() => {});
  expect(await program.exit).toBe(0);
});
