import { useState } from 'react';
import { LoginInput } from './login_controls';

/** Few users need another address, so the field hides behind a line of small print. */
export function SiteAddress({ value, onChange }: { value: string; onChange(value: string): void }) {
  const [editing, set_editing] = useState(false);

  if (editing) {
    return (
      <LoginInput
        id="login-base"
        aria-label="Адрес сайта"
        placeholder="https://…"
        autoFocus
        value={value}
        onChange={(event) => onChange(event.target.value)}
        className="font-mono text-[13px]"
      />
    );
  }

  return (
    <button
      type="button"
      onClick={() => set_editing(true)}
      className="break-words px-1 text-left text-[12px] text-mute hover:text-fg"
    >
      Адрес сайта: {value ? <span className="font-mono">{value}</span> : 'по умолчанию'} · изменить
    </button>
  );
}
