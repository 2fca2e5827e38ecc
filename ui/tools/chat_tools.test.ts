import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';
import { run_chat_tool } from './chat_tools';
import { ConnectorsStore } from './connectors_store';
import { describe_datetime } from './datetime';
import { parse_tool_arguments } from './tool_arguments';

const hit = { title: 'Док', url: 'https://example.com/', snippet: '…' };

test.each([
  [' ', { args: {} }],
  ['null', { args: {} }],
  [JSON.stringify('{"a":1}'), { args: { a: 1 } }],
  ['{"a":', { args: {}, error: 'arguments are not valid JSON' }],
  ['[1]', { args: {}, error: 'arguments must be a JSON object' }],
  [JSON.stringify('"{}"'), { args: {}, error: 'arguments must be a JSON object' }],
])('reads the arguments %s', (text, parsed) => expect(parse_tool_arguments(text)).toEqual(parsed));

test('searches with the key of the chosen provider and a count that the host accepts', async () => {
  const host = install_fake_host({
    get_secret: ({ key }) => `secret of ${key}`,
    web_search: () => [hit],
  });
  SettingsStore.setState({ searchProvider: 'brave' });

  expect(await run_chat_tool('web_search', '{"query":"zub","count":50}')).toEqual({
    out: JSON.stringify([hit]),
    label: 'web_search «zub» → 1',
    hits: [hit],
  });
  await run_chat_tool('web_search', '{"query":"zub","count":-1}');

  expect(host.calls('web_search')).toMatchObject([
    { provider: 'brave', apiKey: 'secret of search:brave', count: 10 },
    { count: 5 },
  ]);
});

test.each(['web_search', 'fetch_url'] as const)('does not run %s once it is off', async (name) => {
  const host = install_fake_host();
  ConnectorsStore.getState().setConnector(name, false);

  const { out } = await run_chat_tool(name, '{"query":"x","url":"https://example.com"}');

  expect(out).toContain(`tool ${name} is not available in this chat`);
  expect(host.calls(name)).toEqual([]);
});

test.each([
  ['fetch_url', '{"url":"u"}', 'Error: HTTP 404', 'fetch_url ✕ HTTP 404'],
  ['calculator', '{"expression":"1+"}', 'Ошибка: Неожиданный символ на позиции 3', 'calculator 1+'],
  ['get_datetime', '{"timezone":"X"}', 'Ошибка: Неизвестный часовой пояс X', 'get_datetime X'],
])('turns a failure of %s into a text for the model', async (name, args, out, label) => {
  install_fake_host({ fetch_url: fails('HTTP 404') });
  expect(await run_chat_tool(name, args)).toEqual({ out, label });
});

test('tells the time in Moscow unless given a zone', () => {
  expect(describe_datetime(undefined, new Date('2026-01-04T22:05:09Z'))).toMatch(
    /^Сейчас понедельник, 5 января 2026.*01:05:09 \(Europe\/Moscow\)\. ISO UTC: 2026-01-04T22:05:09\.000Z$/,
  );
});
