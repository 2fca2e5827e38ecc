import { expect, test } from 'vitest';
import { parse_eslint_json, parse_tsc_output } from './parsers';

test('reads the findings of tsc and skips the rest', () => {
  const output = "  src/a(1).ts(12,7): error TS2322: Type 'a(1,2)' is wrong.\r\nFound 1 error.\r\n";

  expect(parse_tsc_output(output)).toEqual([
    {
      file: 'src/a(1).ts',
      line: 12,
      col: 7,
      severity: 'error',
      code: 'TS2322',
      message: "Type 'a(1,2)' is wrong.",
    },
  ]);
});

test("reads the linter's report whatever stands before and after it", () => {
  const message = 'unmatched "]" after \\';
  const report = JSON.stringify([
    {
      filePath: '/p/a.js',
      messages: [
        { line: 2, column: 5, severity: 2, ruleId: 'no-undef', message },
        { severity: 1, ruleId: null, message: 'ignored' },
      ],
    },
  ]);

  expect(parse_eslint_json(`note\n${report}\n(node:7) [DEP0040] Warning`)).toEqual([
    { file: '/p/a.js', line: 2, col: 5, severity: 'error', code: 'no-undef', message },
    { file: '/p/a.js', line: 1, col: 1, severity: 'warning', code: 'eslint', message: 'ignored' },
  ]);
});

test.each(['', 'Oops! [no config]', '[{"filePath":'])('finds no report in %j', (output) => {
  expect(parse_eslint_json(output)).toEqual([]);
});
