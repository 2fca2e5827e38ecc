import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { start_program } from '@tests/support/program';
import { start_signed_in, use_service, workbench } from '@tests/support/service';
import { show_section } from '@tests/support/settings_page';
import { wait_until } from '@tests/support/waiting';
import type { StandIn } from '@tools/stand-in/stand_in';
import { expect } from 'vitest';

const stored_key = (desktop: Desktop) => desktop.secret('zub:account');
const account_file = (desktop: Desktop) =>
  readFileSync(join(desktop.data_dir, 'account.json'), 'utf8');
const newest_key = (service: StandIn) => service.account.keys.at(-1);

async function sign_out(page: Page): Promise<void> {
  await show_section(page, 'subscription');
  await page.click('#acc-logout');
  await page.wait_for('#login-screen');
}

/** Gives the address that the browser was asked to show. */
async function open_browser(page: Page, desktop: Desktop): Promise<string> {
  const before = desktop.opened().length;
  await page.click('#login-browser');
  return wait_until('the browser', () => desktop.opened()[before]);
}

/** Submits the site's form, and follows the site back to the program as a browser does. */
function submit_form(address: string, fields: Record<string, string>): Promise<Response> {
  return fetch(address, { method: 'POST', body: new URLSearchParams(fields) });
}

journey('signs in with a key at an address of the user’s own', async ({ desktop, service }) => {
  const first = await start_program(desktop);
  await first.page.click({ text: 'Ключ аккаунта' });
  await first.page.click({ text: 'Адрес сайта: https://zub.example · изменить' });
  await first.page.fill('#login-base', `${service.url}/`);

  await first.page.fill('#login-key', 'zub_mistyped\n');
  expect(await first.page.text('[role=alert]')).toContain('ключ отклонён (401)');
  await first.page.screenshot('sign-in refused key');

  await first.page.fill('#login-key', `${service.settings.key}\n`);
  await first.page.wait_for(workbench);
  expect(await stored_key(desktop)).toBe(service.settings.key);
  expect(JSON.parse(account_file(desktop))).toEqual({
    baseUrl: service.url,
    keyBaseUrl: service.url,
  });
  await first.program.quit();
  expect(first.program.errors).not.toContain('zub_');

  const { page } = await start_program(desktop);
  await page.wait_for(workbench);
});

journey('a key is sent only to the address where it was made', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  await show_section(page, 'subscription');
  await page.fill('#acc-base', 'https://elsewhere.example');
  await page.press('Tab');

  await page.wait_for('#login-screen');
  await page.screenshot('sign-in at another address');
  expect(await page.text('#login-screen')).toContain('https://elsewhere.example');
  expect(await stored_key(desktop)).toBe(service.settings.key);

  expect(await page.invoke('account_logout')).toBeNull();
  const key = service.account.keys.find(({ key }) => key === service.settings.key);
  expect(key?.revoked_at).not.toBeNull();
  expect(await stored_key(desktop)).toBeNull();
});

journey('signs in with a password, and out again', async ({ desktop, service }) => {
  use_service(desktop, service);
  const { page } = await start_program(desktop, { env: { HOSTNAME: 'desk' } });
  await page.fill('#login-email', service.settings.email);

  await page.fill('#login-password', 'wrong\n');
  expect(await page.text('[role=alert]')).toBe('вход не выполнен: Неверная почта или пароль');

  await page.fill('#login-password', `${service.settings.password}\n`);
  await page.wait_for(workbench);
  const key = await stored_key(desktop);
  expect(newest_key(service)).toMatchObject({ name: 'Zub Zido (desk)', key, revoked_at: null });
  expect(service.account.sessions.size).toBe(0);

  await sign_out(page);
  expect(await stored_key(desktop)).toBeNull();
  expect(newest_key(service)?.revoked_at).not.toBeNull();
  expect(await page.has('#login-warning')).toBe(false);
});

journey('signs in through the browser at the third try', async ({ desktop, service }) => {
  const { email, password } = service.settings;
  use_service(desktop, service);
  const { page } = await start_program(desktop);

  const cancelled = await open_browser(page, desktop);
  await page.screenshot('sign-in waiting for the browser');
  await page.click('#login-cancel');
  await expect.poll(() => service.calls.at(-1)?.route).toBe('POST /api/ide-auth/cancel');
  expect((await submit_form(cancelled, { email, password })).status).toBe(410);
  expect(await page.has('[role=alert]')).toBe(false);

  await submit_form(await open_browser(page, desktop), { deny: 'yes' });
  expect(await page.text('[role=alert]')).toBe('Вход отклонён: access_denied');

  const returned = await submit_form(await open_browser(page, desktop), { email, password });
  expect(await returned.text()).toContain('Вход выполнен');
  await page.wait_for(workbench);
  expect(await stored_key(desktop)).toBe(newest_key(service)?.key);
  expect(await page.invoke('account_info')).toEqual({
    signedIn: true,
    keyPrefix: newest_key(service)?.prefix,
    baseUrl: service.url,
  });
});

journey('says so when no browser can be opened', async ({ desktop, service }) => {
  use_service(desktop, service);
  desktop.write_file('.bin/xdg-open', '#!/bin/sh\nexit 3\n', 0o755);
  const { page } = await start_program(desktop);

  await page.click('#login-browser');

  expect(await page.text('[role=alert]')).toBe(
    'не удалось открыть браузер: xdg-open found no program that opens it',
  );
});

journey('an older version’s key moves into the keyring', async ({ desktop, service }) => {
  const { program } = await start_signed_in(desktop, service);

  expect(await stored_key(desktop)).toBe(service.settings.key);
  expect(account_file(desktop)).not.toContain(service.settings.key);
  expect(program.errors).toContain('[zub] account key moved from account.json to the OS keychain');
});
