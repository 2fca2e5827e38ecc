import { createHash } from 'node:crypto';
import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Message, ModelRequest } from './completions.ts';
import { type StandIn, start_stand_in } from './stand_in.ts';

let service: StandIn;

beforeEach(async () => {
  service = await start_stand_in();
});
afterEach(() => service.close());

function post(path: string, body: object, headers: Record<string, string> = {}) {
  return fetch(service.url + path, {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...headers },
    body: JSON.stringify(body),
    redirect: 'manual',
  });
}

// The journeys prove the program's credentials only if the stand-in refuses wrong ones.
test.each([
  '/api/v1/chat/completions',
  '/api/v1/agent/stream',
  '/api/v1/warm',
  '/api/ide-auth/revoke',
  '/api/auth/login',
  '/api/account/keys',
])('refuses wrong credentials at %s', async (path) => {
  const headers = { authorization: 'Bearer zub_wrong', cookie: 'zub_session=wrong' };
  const body = { email: service.settings.email, password: 'wrong' };

  expect((await post(path, body, headers)).status).toBe(401);
});

test('gives a key for a code once, and only with its proof key', async () => {
  const query = new URLSearchParams({
    state: 'state',
    redirect_uri: 'http://127.0.0.1:1/cb',
    code_challenge: createHash('sha256').update('right').digest('base64url'),
    code_challenge_method: 'S256',
  });
  const new_code = async () => {
    const { headers } = await post(`/ide-login?${query}`, service.settings);
    return new URL(headers.get('location') ?? '').searchParams.get('code');
  };
  const exchange = async (code: string | null, code_verifier: string) =>
    (await post('/api/ide-auth/token', { code, code_verifier })).status;

  expect(await exchange(await new_code(), 'wrong')).toBe(400);

  const code = await new_code();
  expect([await exchange(code, 'right'), await exchange(code, 'right')]).toEqual([200, 400]);
});

test.each([
  [
    ['list_dir', 'read_file'],
    ['list_dir', 'read_file'],
  ],
  [
    ['list_dir', 'write_file', 'run_command'],
    ['list_dir', 'write_file', 'run_command'],
  ],
  [['web_search'], []],
])('unscripted and offered %j, calls %j and says what it is', async (offered, expected) => {
  const messages: Message[] = [{ role: 'user', content: 'Привет' }];
  const tools = offered.map((name) => ({ function: { name } }));
  const request: ModelRequest = { model: 'zub-tern-2', stream: false, messages, tools };
  const headers = { authorization: `Bearer ${service.settings.key}` };
  const ask = async () =>
    (await (await post('/api/v1/chat/completions', request, headers)).json()).choices[0].message;

  for (const name of expected) {
    expect((await ask()).tool_calls[0].function.name).toBe(name);
    messages.push({ role: 'tool', content: 'src/\nREADME.md' });
  }
  expect((await ask()).content).toContain('заглушка');
});
