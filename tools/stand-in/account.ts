import { randomBytes } from 'node:crypto';
import { type Call, Refusal } from './call.ts';
import { key_prefix, type Settings } from './settings.ts';

const shown_key_length = 16;

export interface SiteKey {
  id: number;
  name: string;
  key: string;
  prefix: string;
  revoked_at: string | null;
}

export function random_token(): string {
  return randomBytes(18).toString('base64url');
}

/** The stand-in's one account, with its keys and sessions. */
export class Account {
  readonly keys: SiteKey[] = [];
  /** The cookies of those who are signed in to the site. */
  readonly sessions = new Set<string>();

  constructor(private readonly settings: Settings) {
    this.add_key('Демонстрационный ключ', settings.key);
  }

  valid_keys(): SiteKey[] {
    return this.keys.filter((key) => key.revoked_at === null);
  }

  add_key(name: string, key = key_prefix + random_token()): SiteKey {
    if (this.valid_keys().length >= this.settings.max_keys) {
      throw new Refusal(403, 'Достигнут лимит ключей');
    }

    const prefix = key.slice(0, shown_key_length);
    const added = { id: this.keys.length + 1, name, key, prefix, revoked_at: null };
    this.keys.push(added);
    return added;
  }

  revoke(key: SiteKey): void {
    key.revoked_at = new Date().toISOString();
  }

  require_key({ headers }: Call): SiteKey {
    const found = this.valid_keys().find(({ key }) => headers.authorization === `Bearer ${key}`);
    if (!found) throw new Refusal(401, 'Ключ не принят');
    return found;
  }

  require_password({ body }: Call): void {
    if (body.email !== this.settings.email || body.password !== this.settings.password) {
      throw new Refusal(401, 'Неверная почта или пароль');
    }
  }

  require_session({ headers: { cookie = '' } }: Call): string {
    if (!this.sessions.has(cookie)) throw new Refusal(401, 'Нет сессии');
    return cookie;
  }
}
