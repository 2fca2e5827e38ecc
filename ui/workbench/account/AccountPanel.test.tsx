import { screen } from '@testing-library/react';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';

const signed_in = { signedIn: true, keyPrefix: 'zub_ab', baseUrl: 'https://zub.example' };
const signed_out = { ...signed_in, signedIn: false, keyPrefix: null };

test('a refused address stays as typed, and an accepted one shows as the host keeps it', async () => {
  const { host, user, fill } = await open_settings('subscription', {
    account_info: () => signed_in,
    account_set_base: fails('Нужен адрес https'),
  });
  const address = screen.getByLabelText('Адрес сайта');

  await fill('Адрес сайта', 'ftp://other');
  await user.tab();
  expect(screen.getByRole('alert')).toHaveTextContent('Нужен адрес https');
  expect(address).toHaveValue('ftp://other');

  const baseUrl = 'https://other.example';
  host.answer({ account_set_base: () => baseUrl, account_info: () => ({ ...signed_in, baseUrl }) });
  await fill('Адрес сайта', `${baseUrl}/`);
  await user.tab();
  expect(address).toHaveValue(baseUrl);
  expect(screen.queryByRole('alert')).toBeNull();
});

test('a cancelled browser sign-in shows nothing, and a password signs in instead', async () => {
  const { host, press, fill } = await open_settings('subscription', {
    account_info: () => signed_out,
    account_login_browser: fails('Вход отменён'),
    account_login_password: () => null,
  });
  await press('Войти через браузер');
  expect(screen.queryByRole('alert')).toBeNull();

  host.answer({ account_info: () => signed_in });
  await fill('Email', 'me@example.com');
  await fill('Пароль', 'secret');
  await press('Войти');

  expect(screen.getByText('вход выполнен · zub_ab…')).toBeVisible();
  expect(host.calls('account_login_password')).toEqual([
    { baseUrl: signed_in.baseUrl, email: 'me@example.com', password: 'secret' },
  ]);
});
