import { fails } from '@tests/support/fake_host';
import { held_reply, install_chat_host, tool_call } from '@tests/support/fake_model';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test, vi } from 'vitest';
import { ComposerStore } from '@/chat/composer/composer_store';
import { ConversationStore, show_conversation } from '@/chat/history/conversation';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { BannerStore } from './banner';
import { send_message, stop_reply } from './send';

const shown = () => ConversationStore.getState().entries.map((entry) => entry.message);
const texts = (messages: { content: unknown }[] = []) => messages.map(({ content }) => content);

test.each([
  ['/agent fix it', 'auto', 'fix it'],
  ['/codex\nfix it', 'auto', 'fix it'],
  ['fix it', 'build', 'fix it'],
  ['/agents fix it', 'auto', undefined],
  ['/agent', 'auto', undefined],
])('"%s" in the mode %s gives the local agent the task %s', async (prompt, chatMode, task) => {
  const { host } = install_chat_host({}, 'Done.');
  SettingsStore.setState({ chatMode });

  await send_message(prompt);

  expect(host.calls('chat_complete')[0]?.req.messages[1]?.content).toBe(task);
  expect(shown().at(-1)?.content.trim()).toBe('Done.');
});

test('a team in sequence hears its earlier members', async () => {
  const { requests } = install_chat_host({}, 'One', 'Two', 'Three');
  WorkspaceStore.setState({ selected: 'team:squad' });

  await send_message('Go');

  expect(texts(requests[2]?.messages.slice(1))).toEqual([
    'Go',
    '[Исследователь] One',
    '[Программист] Two',
  ]);
});

test('a team in parallel writes at once, and Stop ends every member', async () => {
  const { requests, stored_in } = install_chat_host({}, async ({ stream }) => {
    await stream('So');
    return held_reply().reply();
  });
  WorkspaceStore.setState({ selected: 'team:squad' });
  SettingsStore.setState({ teamMode: 'parallel' });
  show_conversation('/p');

  const sending = send_message('Go');
  await expect.poll(() => requests.length).toBe(3);
  stop_reply();
  await sending;

  expect(texts(shown())).toEqual(['Go', ...Array(3).fill('So\n\n> Запрос остановлен.')]);
  expect(texts(stored_in('/p'))).toEqual(texts(shown()));
});

test('tells the model of the open file and the web, and lists each source once', async () => {
  const hit = { title: ' ', url: 'https://www.a.example/', snippet: 'found' };
  const fetches = [hit.url, 'https://b.example/'].map((url) => tool_call('fetch_url', { url }));
  const { host, requests } = install_chat_host({}, fetches, 'Done.');
  host.answer({ web_search: () => [hit, { ...hit, url: 'javascript:1' }], fetch_url: () => '' });
  ComposerStore.setState({ web_on: true });
  open_tabs('/p', 'a.ts*');
  show_conversation('/p');

  await send_message('Why?');

  expect(requests[0]?.messages[0]?.content).toContain(
    'Workspace: /p\nOpen file /p/a.ts:\n```\nedited\n```\n\nWeb search results for "Why?"',
  );
  expect(shown()[1]?.sources).toMatchObject([
    { title: 'a.example', snippet: 'found' },
    { title: 'b.example' },
  ]);
});

test('a reply that outlives its project is stored there, and shown nowhere else', async () => {
  const slow = held_reply();
  const { requests, stored_in } = install_chat_host({}, slow.reply);
  show_conversation('/a');

  const sending = send_message('In A');
  await expect.poll(() => requests.length).toBe(1);
  show_conversation('/b');
  await ConversationStore.getState().loading;
  slow.give('For A');
  await sending;

  expect(shown()).toEqual([]);
  expect(texts(stored_in('/a'))).toEqual(['In A', 'For A']);
});

test("a slow and failing load does not send another project's conversation along", async () => {
  const { host, requests } = install_chat_host({}, 'Reply');
  show_conversation('/a');
  await send_message('Secret of A');

  host.answer({ history_load: fails('database is locked') });
  show_conversation('/b');
  await send_message('In B');

  expect(texts(requests[1]?.messages.slice(1))).toEqual(['In B']);
  expect(texts(shown())).toEqual(['In B', 'Reply']);
});

test.each([
  ['HTTP 401 Unauthorized', 'auth', []],
  ['Сервер Zub временно недоступен (503)', 'offline', []],
  ['error sending request for url', 'offline', []],
  ['Ответ прервался.', 'cut', []],
  ['Ключ zub_0123456789 исчерпал лимит', undefined, ['\n\n> Ключ ••• исчерпал лимит']],
])('the failure "%s" ends in the banner %s', async (error, kind, replies) => {
  install_chat_host({}, fails(error));

  await send_message('Go');

  expect(BannerStore.getState().banner?.kind).toBe(kind);
  expect(texts(shown())).toEqual(['Go', ...replies]);
});

test('a retry repeats the images, and leaves alone what the user has typed since', async () => {
  const { requests } = install_chat_host({}, fails('HTTP 503'), 'A cat.');
  ComposerStore.setState({ attachments: [{ name: 'a', dataUrl: 'data:image/png;base64,' }] });
  await send_message();

  ComposerStore.setState({ input: 'My next question' });
  await send_message('Опиши это изображение.', true);

  expect(requests[1]?.messages).toEqual(requests[0]?.messages);
  expect(texts(shown())).toEqual(['Опиши это изображение.', 'A cat.']);
  expect(ComposerStore.getState().input).toBe('My next question');
});

test('while offline nothing is sent and nothing typed is lost', async () => {
  const { requests } = install_chat_host({});
  vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
  ComposerStore.setState({ input: 'Go' });

  await send_message();

  expect(BannerStore.getState().banner?.kind).toBe('offline');
  expect([requests, shown(), ComposerStore.getState().input]).toEqual([[], [], 'Go']);
});
