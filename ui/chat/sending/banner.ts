import { create } from 'zustand';
import { error_text } from '@/base/errors';

export interface Banner {
  kind: 'auth' | 'offline' | 'cut';
  text: string;
  /** The text of its button. */
  action: string;
}

const banners = {
  auth: { text: 'Вход в Zub истёк. Войдите заново.', action: 'Войти' },
  offline: { text: 'Сервер Zub недоступен.', action: 'Повторить' },
  cut: { text: 'Ответ прервался.', action: 'Повторить' },
};

const auth_failure = /unauthori[sz]ed|key rejected|ключ отклон|вход .*истёк/;
const network_failure =
  /error sending request|connection (refused|reset|closed)|connect error|failed to fetch|unreachable|timed? ?out|не ответил вовремя|сервер zub недоступен|не удалось подключиться/;

/** `busy` while the banner's sign-in is under way. */
export const BannerStore = create<{ banner: Banner | null; busy: boolean }>()(() => ({
  banner: null,
  busy: false,
}));

function status_in_text(text: string): number {
  const match =
    /http\s*(\d{3})/.exec(text) ?? /\((\d{3})\)/.exec(text) ?? /status\s*(\d{3})/.exec(text);
  return Number(match?.[1] ?? 0);
}

/** Null for a failure about which the user can do nothing, and for a stop. */
function classify_chat_error(error: unknown): Banner['kind'] | null {
  const text = error_text(error).toLowerCase();
  const status = status_in_text(text);

  if (/aborted|остановлен/.test(text)) return null;
  if (text.includes('ответ прервался')) return 'cut';
  if (status === 401 || auth_failure.test(text)) return 'auth';
  if (status >= 500 || network_failure.test(text)) return 'offline';
  return null;
}

export function make_banner(kind: Banner['kind']): Banner {
  return { kind, ...banners[kind] };
}

export function show_banner(banner: Banner | null): void {
  BannerStore.setState({ banner });
}

/** Shows the banner that the failure calls for, if any, and gives it. */
export function show_banner_for_error(error: unknown): Banner | null {
  const kind = classify_chat_error(error);
  if (!kind) return null;

  const banner = make_banner(kind);
  show_banner(banner);
  return banner;
}
