import { type ChangeEvent, type FocusEvent, useRef } from 'react';
import { cx } from '@/kit/cx';
import { use_window_event } from '@/kit/use_window_event';
import { LoginInput } from './login_controls';
import type { Credentials } from './use_sign_in';

const methods = [
  ['password', 'Email и пароль'],
  ['key', 'Ключ аккаунта'],
] as const;

export function MethodTabs({
  method,
  onChange,
}: {
  method: Credentials['method'];
  onChange(method: Credentials['method']): void;
}) {
  return (
    <div
      role="tablist"
      className="flex rounded-full border border-stark/10 bg-stark/[.04] p-1 text-[13px]"
    >
      {methods.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === method}
          onClick={() => onChange(id)}
          className={cx(
            'h-8 flex-1 rounded-full transition-colors',
            id === method ? 'bg-stark font-medium text-on-stark' : 'text-mute hover:text-fg',
          )}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

/** A user who comes back from a password manager can type or paste straight away. */
function use_focus_return() {
  const fields = useRef<HTMLDivElement>(null);
  const last_focused = useRef('');

  use_window_event('focus', () => {
    if (document.activeElement !== document.body) return;

    const inputs = [...(fields.current?.querySelectorAll('input') ?? [])];
    const remembered = inputs.find((input) => input.id === last_focused.current);
    (remembered ?? inputs.find((input) => input.value === '') ?? inputs[0])?.focus();
  });

  function remember_focus(event: FocusEvent) {
    last_focused.current = event.target.id;
  }

  return { fields, remember_focus };
}

interface Props {
  credentials: Credentials;
  onChange(credentials: Credentials): void;
}

export function CredentialFields({ credentials, onChange }: Props) {
  const { fields, remember_focus } = use_focus_return();

  const bind = (name: 'email' | 'password' | 'key') => ({
    id: `login-${name}`,
    value: credentials[name],
    onFocus: remember_focus,
    onChange: (event: ChangeEvent<HTMLInputElement>) =>
      onChange({ ...credentials, [name]: event.target.value }),
  });

  return (
    <div ref={fields} className="flex flex-col gap-3 text-[14px]">
      {credentials.method === 'key' ? (
        <LoginInput
          key="key"
          {...bind('key')}
          type="password"
          aria-label="Ключ аккаунта"
          placeholder="zub_… (из кабинета на сайте)"
          className="font-mono"
          autoFocus
        />
      ) : (
        <>
          <LoginInput
            key="email"
            {...bind('email')}
            type="email"
            autoComplete="username"
            aria-label="Email"
            placeholder="Email"
            autoFocus
          />
          <LoginInput
            {...bind('password')}
            type="password"
            autoComplete="current-password"
            aria-label="Пароль"
            placeholder="Пароль"
          />
        </>
      )}
    </div>
  );
}
