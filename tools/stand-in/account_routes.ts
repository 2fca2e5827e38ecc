import { type Account, random_token } from './account.ts';
import { Refusal, type Routes, send_json } from './call.ts';

export function account_routes(account: Account): Routes {
  return {
    'GET /api/v1/me/entitlements': (call, response) => {
      account.require_key(call);
      send_json(response, { plan: 'stand-in' });
    },

    'POST /api/ide-auth/revoke': (call, response) => {
      account.revoke(account.require_key(call));
      send_json(response, {});
    },

    'POST /api/auth/login': (call, response) => {
      account.require_password(call);

      const cookie = `zub_session=${random_token()}`;
      account.sessions.add(cookie);
      response.setHeader('set-cookie', `${cookie}; Path=/; HttpOnly`);
      send_json(response, {});
    },

    'POST /api/auth/logout': (call, response) => {
      account.sessions.delete(account.require_session(call));
      send_json(response, {});
    },

    'POST /api/account/keys': (call, response) => {
      account.require_session(call);
      send_json(response, account.add_key(String(call.body.name)));
    },

    'GET /api/account/keys': (call, response) => {
      account.require_session(call);
      send_json(response, { keys: account.keys.map(({ key: _secret, ...shown }) => shown) });
    },

    'DELETE /api/account/keys': (call, response) => {
      account.require_session(call);

      const key = account.keys.find(({ id }) => String(id) === call.query.get('id'));
      if (!key) throw new Refusal(404, 'Нет такого ключа');
      account.revoke(key);
      send_json(response, {});
    },
  };
}
