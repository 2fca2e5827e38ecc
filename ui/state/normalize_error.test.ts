import { expect, test } from 'vitest';
import { normalize_error, redact_secrets } from './normalize_error';

test.each([
  [new DOMException('The operation was aborted', 'AbortError'), 'Запрос остановлен.'],
  ['Error: ключ отклонён (401)', 'ключ отклонён (401)'],
  ['HTTP 504: operation timed out', 'не ответил вовремя'],
  [new Error('connection refused'), 'Не удалось подключиться'],
  ['Unauthorised', 'Войдите заново'],
  ['refused (403)', 'Войдите заново'],
  ['no such route (404)', 'ещё обновляется'],
  ['http413', 'слишком большой'],
  ['HTTP 502 Bad Gateway', '(ошибка 502)'],
  ['HTTP 429', '(код 429)'],
  ['bad json', 'некорректный ответ'],
  [null, 'Что-то пошло не так'],
  [{}, 'Что-то пошло не так'],
])('explains %s', (error, words) => expect(normalize_error(error)).toContain(words));

const throws = () => {
  throw new Error('no text');
};

test.each([
  ['without a prototype', Object.create(null)],
  ['whose text form throws', { toString: throws }],
  ['whose message has no prototype', { message: Object.create(null) }],
  ['whose message cannot be read', Object.defineProperty({}, 'message', { get: throws })],
])('still explains an object %s', (_name, error) => {
  expect(normalize_error(error)).toBe('Что-то пошло не так. Попробуйте ещё раз.');
});

test('masks a key before cutting a long message, so no part of it shows', () => {
  const filler = 'я'.repeat(392);

  expect(normalize_error(`${filler} zub_0123456789 и так далее`)).toBe(`${filler} ••• и т`);
});

test.each([
  ['zub_abc-123 sk-abcdef zub_x task-abcdef', '••• ••• zub_x task-abcdef'],
  ['Bearer  t0ken eyJhbGciOiJI.e30.x', '••• •••'],
  ['(https://me:pw@zub.example:8443/a?key=1) http://[x', '(zub.example:8443) адрес'],
])('redacts %s', (text, redacted) => expect(redact_secrets(text)).toBe(redacted));
