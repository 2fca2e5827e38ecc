import { act, screen } from '@testing-library/react';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { send_page_event } from '@/base/page_events';
import { SettingsStore } from '@/state/settings_store';

const key_field = () => screen.getByLabelText('API-ключ');

test.each([
  ['was read', () => 'BSA-stored'],
  ['could not be read', fails('keyring is locked')],
  ['has not arrived', () => new Promise<string>(() => {})],
])('passing through the key field keeps a key that %s', async (_case, get_secret) => {
  const { host, user, press } = await open_settings('web', { get_secret });
  await press('Brave');
  await user.click(key_field());
  await user.tab();

  expect(host.calls('set_secret')).toEqual([]);
});

test('each provider has its own key, saved on leaving; an emptied one is deleted', async () => {
  const { host, press, fill } = await open_settings('web', {
    get_secret: ({ key }) => (key === 'search:tavily' ? 'tvly-stored' : null),
    set_secret: () => null,
  });

  await press('Brave');
  await fill('API-ключ', 'BSA-typed');
  await press('Tavily');
  expect(key_field()).toHaveValue('tvly-stored');

  await fill('API-ключ', '');
  await press('DuckDuckGo');
  expect(host.calls('set_secret')).toEqual([
    { key: 'search:brave', value: 'BSA-typed' },
    { key: 'search:tavily', value: '' },
  ]);
});

test('a key that cannot be saved is reported and stays in the field', async () => {
  const { user, press, fill } = await open_settings('web', {
    set_secret: fails('Хранилище закрыто'),
  });
  await press('Brave');
  await fill('API-ключ', 'BSA-typed');
  await user.tab();

  expect(screen.getByText(/^Не удалось сохранить ключ.*Хранилище закрыто/)).toBeVisible();
  expect(key_field()).toHaveValue('BSA-typed');
});

test('the trial search asks for five results and shows them, or the failure', async () => {
  SettingsStore.setState({ searchResults: 10 });
  const { host, press } = await open_settings('web', {
    web_search: () => [{ title: 'Кошки', url: 'https://cats.example', snippet: 'Мяу' }],
  });

  act(() => send_page_event('brivel-env', { BRIVEL_WEBTEST: 'кошки' }));
  expect(await screen.findByRole('listitem')).toHaveTextContent('1Кошкиhttps://cats.exampleМяу');

  host.answer({ web_search: fails('Поиск недоступен') });
  await press('Найти');
  expect(screen.getByRole('alert')).toHaveTextContent('Поиск недоступен');
  expect(screen.queryByRole('listitem')).toBeNull();
  expect(host.calls('web_search').at(-1)).toMatchObject({ query: 'кошки', count: 5 });
});
