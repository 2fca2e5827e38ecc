import { screen } from '@testing-library/react';
import type { Answers } from '@tests/support/fake_host';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';

const account = { user: 'Маша', used_space: 0, total_space: 10.25 * 1024 ** 3 };

async function open_panel(answers: Answers) {
  const settings = await open_settings('connectors-skills', answers);
  await settings.user.click(screen.getByRole('tab', { name: 'Внешние коннекторы' }));
  return settings;
}

test('a refused token stays in its field, and an accepted one shows the account', async () => {
  const { host, press, fill } = await open_panel({
    yadisk_info: () => null,
    yadisk_set_token: fails('Токен выглядит неверно'),
  });

  await fill('OAuth-токен Яндекса', 'y0');
  await press('Сохранить в keychain');
  expect(screen.getByRole('alert')).toHaveTextContent('Токен выглядит неверно');
  expect(screen.getByLabelText('OAuth-токен Яндекса')).toHaveValue('y0');

  host.answer({ yadisk_set_token: () => null, yadisk_info: () => account });
  await press('Сохранить в keychain');
  expect(screen.getByText('? из 10.3 ГБ')).toBeVisible();
  expect(screen.getByRole('button', { name: 'Загрузить открытый файл' })).toBeDisabled();
});

test('lists the root, uploads the open file, and forgets the listing on signing out', async () => {
  open_tabs('/app', 'src/main.ts');
  const { host, press } = await open_panel({
    yadisk_info: () => account,
    yadisk_list: () => [],
    yadisk_upload: () => null,
    yadisk_logout: () => null,
  });

  await press('Файлы в корне');
  await press('Загрузить открытый файл');
  expect(host.calls('yadisk_upload')).toEqual([
    { local: '/app/src/main.ts', remote: '/Zub Zido/main.ts' },
  ]);
  expect(screen.getByText('Загружено: /Zub Zido/main.ts')).toBeVisible();
  expect(screen.getByText('Пусто')).toBeVisible();

  host.answer({ yadisk_info: () => null });
  await press('Выйти');
  expect(screen.queryByText('Пусто')).toBeNull();
});

test('a stored token that the Disk rejects can be deleted', async () => {
  const { host, press } = await open_panel({ yadisk_info: fails('HTTP 401') });

  host.answer({ yadisk_logout: () => null, yadisk_info: () => null });
  await press('Удалить сохранённый токен');
  expect(screen.getByRole('button', { name: 'Войти через Яндекс…' })).toBeDisabled();
});
