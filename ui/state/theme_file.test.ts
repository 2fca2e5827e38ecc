import { expect, test } from 'vitest';
import { default_settings } from './settings';
import { export_theme_file, theme_presets, validate_theme_file } from './theme_file';

const file_with = (changes: object) =>
  JSON.stringify({ ...JSON.parse(export_theme_file(default_settings)), ...changes });

test.each(theme_presets)(
  '$name survives export and import',
  ({ format, version, name, ...fields }) => {
    const text = export_theme_file({ ...default_settings, ...fields });

    expect(validate_theme_file(text)).toEqual({ ok: true, name: 'Моя тема', fields });
  },
);

test('a theme file cannot change any other setting', () => {
  const verdict = validate_theme_file(file_with({ name: 5, confirmCommands: false }));

  expect(verdict).toMatchObject({ ok: true, name: 'Импортированная' });
  expect(verdict).not.toHaveProperty('fields.confirmCommands');
});

test.each([
  ['{', [expect.stringMatching(/^не JSON: ./)]],
  ['[]', ['ожидается объект JSON']],
  [
    file_with({ format: 'x', accent: 'toString', uiSize: 17, uiFont: 'a"; x', lineHeight: '2' }),
    [
      'format должен быть "zub-theme"',
      'accent: white | slate | blue | violet | green | amber | rose',
      'uiFont: имя шрифта (буквы/цифры/пробел, ≤64)',
      'uiSize: 11–16',
      'lineHeight: 1.2–2',
    ],
  ],
])('names every fault of a bad file (%#)', (text, errors) => {
  expect(validate_theme_file(text)).toEqual({ ok: false, errors });
});
