import { error_text } from '@/base/errors';
import { first_characters } from '@/base/text';

const max_message_length = 400;

const secret = /\b(?:zub_[\w-]{6,}|sk-[\w-]{6,}|Bearer\s+\S+|eyJ[\w.-]{10,})/g;
const address = /https?:\/\/[^\s)"'<>]+/g;

const network_failures = [
  'error sending request',
  'connection refused',
  'connection reset',
  'connection closed',
  'connect error',
  'dns',
  'failed to lookup',
  'network',
  'unreachable',
  'no route to host',
  'tcp connect',
  'failed to fetch',
  'certificate',
  'tls',
];

function host_of(url: string): string {
  return URL.canParse(url) ? new URL(url).host : 'адрес';
}

/** Masks keys and tokens, and cuts addresses down to their host. */
export function redact_secrets(text: string): string {
  return text.replace(secret, '•••').replace(address, host_of);
}

function http_status(message: string): number {
  const match = /\bhttp\s*(\d{3})\b/i.exec(message) ?? /\((\d{3})\)/.exec(message);
  return Number(match?.[1] ?? 0);
}

function describe_technical(message: string): string {
  const lower = message.toLowerCase();
  const status = http_status(message);

  if (/timed? ?out|deadline/.test(lower)) {
    return 'Сервер Zub не ответил вовремя. Попробуйте ещё раз.';
  }
  if (network_failures.some((words) => lower.includes(words))) {
    return 'Не удалось подключиться к серверу Zub. Проверьте интернет и попробуйте ещё раз.';
  }
  if (status === 401 || status === 403 || /unauthori[zs]ed|key rejected/.test(lower)) {
    return 'Вход в аккаунт Zub истёк или ключ отклонён. Войдите заново в «Настройки → Подписка».';
  }

  if (status === 404) return 'Сервер Zub ещё обновляется. Попробуйте чуть позже.';
  if (status === 413) return 'Запрос слишком большой: уменьшите вложения или контекст.';
  if (status >= 500) return `Сервер Zub временно недоступен (ошибка ${status}). Попробуйте позже.`;
  if (status >= 400) return `Сервер Zub отклонил запрос (код ${status}).`;

  if (/bad json|invalid json|expected value|eof while parsing/.test(lower)) {
    return 'Сервер Zub вернул некорректный ответ. Попробуйте ещё раз.';
  }
  return 'Что-то пошло не так. Попробуйте ещё раз.';
}

/** One short Russian sentence for any failure, with no secret in it. */
export function normalize_error(error: unknown): string {
  const message = error_text(error)
    .replace(/^Error:\s*/, '')
    .trim();
  if (/aborted|aborterror|остановлен/i.test(message)) return 'Запрос остановлен.';

  // A Russian text was written for the user; anything else comes from a library.
  const is_for_the_user = /[а-яё]/i.test(message);
  return is_for_the_user
    ? first_characters(redact_secrets(message), max_message_length)
    : describe_technical(message);
}
