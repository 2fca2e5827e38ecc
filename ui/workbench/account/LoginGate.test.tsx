import { act, fireEvent, render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { refresh_account } from '@/state/account';
import { logout_account } from '@/state/sign_in';
import { LoginGate } from './LoginGate';

const baseUrl = 'https://zub.example';

async function show_gate(answers: Answers = {}) {
  let signedIn = false;
  const sign_in = () => {
    signedIn = true;
    return null;
  };

  const host = install_fake_host({
    account_info: () => ({ signedIn, keyPrefix: null, baseUrl }),
    account_login_key: sign_in,
    account_login_password: sign_in,
    account_login_browser: sign_in,
    account_logout: () => {
      signedIn = false;
      return 'Ключ не отозван';
    },
    ...answers,
  });
  const view = render(<LoginGate>workbench</LoginGate>);

  await screen.findByText('Вход в Zub');
  return { host, view };
}

test('signs in by password, trimming only the e-mail', async () => {
  const { host } = await show_gate();

  await user.keyboard(' me@zub.example {Enter}');
  expect(host.calls('account_login_password')).toEqual([]);
  await user.type(screen.getByLabelText('Пароль'), ' secret {Enter}');

  await screen.findByText('workbench');
  expect(host.calls('account_login_password')).toEqual([
    { baseUrl, email: 'me@zub.example', password: ' secret ' },
  ]);
});

test('the chosen method takes the typing, a refused key stays for correcting, and changing the method clears only the error', async () => {
  const { host } = await show_gate({
    account_info: fails('no keyring'),
    account_login_key: fails('ключ отклонён'),
  });

  await user.click(screen.getByText(/по умолчанию/));
  await user.type(screen.getByLabelText('Адрес сайта'), 'http://localhost');
  await user.click(screen.getByRole('tab', { name: 'Ключ аккаунта' }));
  await user.keyboard(' zub_key {Enter}');

  expect(await screen.findByRole('alert')).toHaveTextContent('ключ отклонён');
  expect(host.calls('account_login_key')).toEqual([
    { baseUrl: 'http://localhost', key: 'zub_key' },
  ]);

  await user.click(screen.getByRole('tab', { name: 'Email и пароль' }));
  await user.click(screen.getByRole('tab', { name: 'Ключ аккаунта' }));
  expect(screen.queryByRole('alert')).toBeNull();
  expect(screen.getByLabelText('Ключ аккаунта')).toHaveValue(' zub_key ');
});

test('Escape ends the wait for the browser without an error, and so does leaving', async () => {
  let give_up = (_reason: string) => {};
  const { host, view } = await show_gate({
    account_login_browser: () => new Promise((_, reject) => (give_up = reject)),
    account_login_cancel: () => {
      give_up('Вход отменён');
      return null;
    },
  });

  await user.click(screen.getByText('Войти через браузер'));
  await user.keyboard('{Escape}');
  await user.click(await screen.findByText('Войти через браузер'));
  expect(screen.queryByRole('alert')).toBeNull();

  view.unmount();
  expect(host.calls('account_login_cancel')).toHaveLength(2);
});

test('the warning of a sign-out shows on the sign-in screen', async () => {
  await show_gate();
  await user.click(screen.getByText('Войти через браузер'));
  await screen.findByText('workbench');

  await act(() => logout_account().then(refresh_account));

  expect(await screen.findByText('Ключ не отозван')).toBeVisible();
});

test('coming back to the window returns the focus to the field that had it', async () => {
  await show_gate();
  await user.click(screen.getByLabelText('Пароль'));
  await user.click(screen.getByText('или'));

  fireEvent.focus(window);

  expect(screen.getByLabelText('Пароль')).toHaveFocus();
});

test('given the first answer, the gate shows its screen at once and still asks again', () => {
  const host = install_fake_host({ account_info: () => new Promise(() => {}) });

  render(<LoginGate first={{ signedIn: true, keyPrefix: 'zub_', baseUrl }}>workbench</LoginGate>);

  expect(screen.getByText('workbench')).toBeVisible();
  expect(host.calls('account_info')).toHaveLength(1);
});
