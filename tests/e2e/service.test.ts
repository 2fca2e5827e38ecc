import { journey } from '@tests/support/journey';
import { start_signed_in } from '@tests/support/service';
import { call_tool, cut_off, hold, think } from '@tools/stand-in/steps';
import { expect } from 'vitest';
import type { ChatTurnResult } from '@/bridge/chat_records';
import { normalize_error } from '@/state/normalize_error';

const ask = { model: 'zub-tern-2', messages: [{ role: 'user', content: 'Привет' }] };

/** Runs in the page: the events of one streamed command in their order, then its result. */
async function transcript(command: string, req: object, events: string[]): Promise<unknown[]> {
  const heard: unknown[] = [];
  for (const event of events) window.zubHost?.listen(event, (text) => heard.push([event, text]));

  const result = await window.zubHost?.invoke(command, { req });
  return [...heard, result];
}

journey('every service command works across the bridge', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  const req = { ...ask, stream_id: 's' };
  const call = { function: { name: 'list_dir', arguments: '{"path":"."}' } };

  service.model.script([think('Хм'), 'Смот', 'рю', call_tool('list_dir', { path: '.' })]);
  expect(
    await page.evaluate(transcript, 'chat_turn', req, ['chat-s', 'chat-s-think']),
  ).toMatchObject([
    ['chat-s-think', 'Хм'],
    ['chat-s', 'Смот'],
    ['chat-s', 'рю'],
    { content: 'Смотрю', tool_calls: [call], zub_model: ask.model },
  ]);

  service.model.script(call_tool('list_dir', { path: '.' }));
  expect(await page.invoke('chat_complete', { req: ask })).toMatchObject({ tool_calls: [call] });

  service.agent.script('Готово');
  expect(await page.evaluate(transcript, 'agent_stream', req, ['agent-s'])).toEqual([
    ['agent-s', '{"type":"delta","v":"Готово"}'],
    null,
  ]);

  const shot = await page.invoke('agent_image', { url: service.screenshot_url });
  expect(shot).toMatch(/^data:image\/png;base64,iVBOR/);
  expect(await page.invoke('agent_run', { cwd: '/', cmd: 'pwd' })).toEqual({ code: 0, out: '/\n' });
  expect(await page.invoke('zub_models')).toEqual(['zub-tern-1-2', 'zub-tern-2']);
  expect(await page.invoke('zub_warm', { model: 'zub-tern-1' })).toBeNull();
  expect(service.calls.map(({ body }) => body)).toContainEqual({ model: 'zub-tern-1-2' });
});

journey('a character that the service cuts in two arrives whole', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  const req = { ...ask, stream_id: 's' };
  // A service that counts UTF-16 units may end one delta with half of 😀 and begin the next with
  // the rest; the stand-in writes a lone half as its escape, as such a service does.
  service.model.script([think('Хм \ud83d'), think('\ude00'), 'ab\ud83d', '\ude00 x']);
  expect(
    await page.evaluate(transcript, 'chat_turn', req, ['chat-s', 'chat-s-think']),
  ).toMatchObject([
    ['chat-s-think', 'Хм '],
    ['chat-s-think', '😀'],
    ['chat-s', 'ab'],
    ['chat-s', '😀 x'],
    { content: 'ab😀 x' },
  ]);

  service.model.script('ab\ud83d x');
  expect(await page.invoke('chat_complete', { req: ask })).toMatchObject({ content: 'ab\ufffd x' });

  service.agent.script(['ab\ud83d', '\ude00 x']);
  const relayed = await page.evaluate(transcript, 'agent_stream', req, ['agent-s']);
  const pieces = relayed.slice(0, -1).map((event) => JSON.parse((event as string[])[1] ?? '').v);
  expect(pieces.join('')).toBe('ab😀 x');
});

journey('a stream that is stopped or cut off ends at both sides', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  const req = { ...ask, stream_id: 's' };
  service.model.script(['Начало', hold()], ['Начало', cut_off()]);

  const stopped = await page.evaluate((sent) => {
    window.zubHost?.listen('chat-s', () =>
      window.zubHost?.invoke('chat_cancel', { streamId: '*' }),
    );
    return window.zubHost?.invoke('chat_turn', { req: sent }) as Promise<ChatTurnResult>;
  }, req);
  expect(stopped.content).toBe('Начало');
  await expect.poll(() => service.model.exchanges[0]?.state).toBe('abandoned');

  const cut = page.invoke('chat_stream', { req: { ...req, stream_id: 'cut' } });
  await expect(cut).rejects.toThrow('Ответ прервался.');
});

journey('the page understands the HTTP client’s own failures', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service);
  const shown = (command: string) =>
    page.invoke(command, { req: ask }).then(String, normalize_error);

  service.routes['GET /api/v1/models'] = () => {};
  expect(await shown('test_zub')).toBe('Сервер Zub не ответил вовремя. Попробуйте ещё раз.');

  const refused = 'http://127.0.0.1:1';
  const without_tls = service.url.replace('http:', 'https:');
  for (const baseUrl of [refused, without_tls]) {
    await page.invoke('account_set_base', { baseUrl });
    expect(await shown('zub_models')).toMatch(/^Не удалось подключиться к серверу Zub/);
    // The key stays with the address that it was made for, so nothing is sent here.
    expect(await shown('chat_complete')).toMatch(/^Войдите в аккаунт Zub/);
  }
});
