import { useEffect, useEffectEvent, useState } from 'react';
import type { Invoker } from '@/bridge/host';
import { use_escape_key } from '@/kit/use_window_event';
import { refresh_account } from '@/state/account';
import { normalize_error } from '@/state/normalize_error';
import { cancel_login, is_login_cancelled_error, login_with_browser } from '@/state/sign_in';

export interface Credentials {
  method: 'password' | 'key';
  email: string;
  password: string;
  key: string;
}

export const no_credentials: Credentials = { method: 'password', email: '', password: '', key: '' };

export function is_complete({ method, email, password, key }: Credentials): boolean {
  return method === 'key' ? key.trim() !== '' : email.trim() !== '' && password !== '';
}

function send_credentials(call: Invoker, baseUrl: string, credentials: Credentials) {
  const { method, email, password, key } = credentials;

  return method === 'key'
    ? call('account_login_key', { baseUrl, key: key.trim() })
    : call('account_login_password', { baseUrl, email: email.trim(), password });
}

/** One sign-in attempt at a time. Escape, or leaving the view, ends a wait for the browser. */
export function use_sign_in(call: Invoker) {
  const [running, set_running] = useState<'browser' | 'form' | null>(null);
  const [error, set_error] = useState('');
  const waiting = running === 'browser';

  async function attempt(way: 'browser' | 'form', request: Promise<unknown>): Promise<boolean> {
    set_running(way);
    set_error('');

    try {
      await request;
      refresh_account();
      return true;
    } catch (failure) {
      if (!is_login_cancelled_error(failure)) set_error(normalize_error(failure));
      return false;
    } finally {
      set_running(null);
    }
  }

  use_escape_key((event) => {
    if (!waiting) return;
    event.preventDefault();
    cancel_login(call);
  });

  const on_leave = useEffectEvent(() => {
    if (waiting) cancel_login(call);
  });
  useEffect(() => () => on_leave(), []);

  return {
    busy: running !== null,
    waiting,
    error,
    clear_error: () => set_error(''),
    cancel: () => cancel_login(call),
    with_browser: () => attempt('browser', login_with_browser(call)),
    /** Any other change of the account. Resolves with whether it was made. */
    change_account: (request: Promise<unknown>) => attempt('form', request),
    /** Resolves with whether the user is signed in now. */
    with_credentials: (base_url: string, credentials: Credentials) =>
      attempt('form', send_credentials(call, base_url, credentials)),
  };
}
