import { createHash } from 'node:crypto';
import { type Account, random_token } from './account.ts';
import { Refusal, type Routes, send_json } from './call.ts';

// A form without an action posts to its own address, query included.
const sign_in_page = `<!doctype html>
<meta charset="utf-8">
<title>Заглушка Zub</title>
<body style="font-family: sans-serif; max-width: 22rem; margin: 20vh auto">
<h2>Вход в Zub Zido</h2>
<p>Это локальная заглушка сервиса. Почта и пароль напечатаны в терминале.</p>
<form method="post" style="display: grid; gap: 0.5rem">
  <input name="email" placeholder="Почта" aria-label="Почта" autofocus>
  <input name="password" type="password" placeholder="Пароль" aria-label="Пароль">
  <button>Войти</button>
  <button name="deny" value="yes">Отклонить</button>
</form>`;

function read_sign_in(query: URLSearchParams) {
  const state = query.get('state');
  const challenge = query.get('code_challenge');
  const callback = query.get('redirect_uri') ?? '';

  const is_loopback = /^http:\/\/127\.0\.0\.1:\d+\/cb$/.test(callback);
  if (!state || !challenge || !is_loopback || query.get('code_challenge_method') !== 'S256') {
    throw new Refusal(400, 'Неверный запрос на вход');
  }
  return { state, challenge, callback };
}

/** The browser sign-in: a code is good once, and only with the proof key it was issued for. */
export function browser_routes(account: Account): Routes {
  const challenge_of_code = new Map<unknown, string>();
  const cancelled_challenges = new Set<unknown>();

  return {
    'GET /ide-login': (call, response) => {
      read_sign_in(call.query);
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(sign_in_page);
    },

    'POST /ide-login': (call, response) => {
      const { state, challenge, callback } = read_sign_in(call.query);
      if (cancelled_challenges.has(challenge)) throw new Refusal(410, 'Вход отменён');

      const answer = new URLSearchParams({ state });
      if (call.body.deny) {
        answer.set('error', 'access_denied');
      } else {
        account.require_password(call);
        answer.set('code', random_token());
        challenge_of_code.set(answer.get('code'), challenge);
      }
      response.writeHead(303, { location: `${callback}?${answer}` }).end();
    },

    'POST /api/ide-auth/token': ({ body }, response) => {
      const challenge = challenge_of_code.get(body.code);
      challenge_of_code.delete(body.code);

      const proof = createHash('sha256').update(String(body.code_verifier)).digest('base64url');
      if (proof !== challenge) throw new Refusal(400, 'Код недействителен');
      send_json(response, account.add_key('Zub Zido (браузер)'));
    },

    'POST /api/ide-auth/cancel': ({ body }, response) => {
      cancelled_challenges.add(body.code_challenge);
      send_json(response, {});
    },
  };
}
