import { expect, test } from 'vitest';
import { file_extension, validate_file_name } from './file_names';

test.each([
  ['   ', 'Имя не может быть пустым'],
  [' .. ', 'Недопустимое имя'],
  ['a/b', 'Имя содержит запрещённые символы'],
  ['a\tb', 'Имя содержит запрещённые символы'],
  ['notes.', 'Имя не должно заканчиваться точкой или пробелом'],
  [' мои заметки.md ', null],
])('judges the name %j', (name, verdict) => expect(validate_file_name(name)).toBe(verdict));

test('the extension is the lower-cased text after the last dot', () => {
  expect(['README.MD', 'Makefile', 'a.tar.gz'].map(file_extension)).toEqual(['md', '', 'gz']);
});
