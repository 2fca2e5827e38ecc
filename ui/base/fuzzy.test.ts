import { expect, test } from 'vitest';
import { fuzzy_filter, fuzzy_score } from './fuzzy';

test.each([
  ['fs', 'File: save', 5.9],
  ['СОХР', 'Файл: сохранить', 11.85],
  ['git', 'Вид: контроль версий (git)', 6.74],
  ['ab cd', 'abcd', 11.96],
  ['ba', 'ab', -1],
  ['  ', 'anything', 0],
])('scores %j in %j', (query, text, score) => expect(fuzzy_score(query, text)).toBeCloseTo(score));

test('keeps the matches, best first and otherwise in their order', () => {
  const titles = ['xxay', 'none', 'zzay', 'ay'];

  expect(fuzzy_filter('ay', titles, String)).toEqual(['ay', 'xxay', 'zzay']);
});
