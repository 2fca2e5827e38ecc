import { expect, test } from 'vitest';
import { line_diff } from './line_diff';

const signs = { ctx: ' ', del: '-', add: '+' };

test.each([
  ['', '', []],
  ['a', '', ['-a']],
  ['a', 'a\n', [' a', '+']],
  ['a\nb', 'a\nc', [' a', '-b', '+c']],
  ['x\ny', 'y\nx', ['-x', ' y', '+x']],
  ['a\r\nb', 'a\nb', ['-a\r', '+a', ' b']],
])('compares %j with %j', (old_text, new_text, rows) => {
  expect(line_diff(old_text, new_text).map((row) => signs[row.kind] + row.text)).toEqual(rows);
});

test('stops looking for common lines above four million pairs', () => {
  const lines = (count: number) => Array.from({ length: count }, (_, index) => index).join('\n');

  expect(line_diff(lines(2000), lines(2000))).toHaveLength(2000);
  expect(line_diff(lines(2001), lines(2000))).toHaveLength(4001);
});
