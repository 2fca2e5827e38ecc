import { error_text } from '@/base/errors';
import { is_record, is_text } from '@/base/json';
import { default_settings, type Settings } from './settings';
import { accent_palette } from './theme';

export const theme_fields = [
  'theme',
  'accent',
  'uiFont',
  'uiSize',
  'density',
  'lineHeight',
  'edFont',
  'edSize',
] as const;

export type ThemeFields = Pick<Settings, (typeof theme_fields)[number]>;

export interface ThemeFile extends ThemeFields {
  format: 'zub-theme';
  version: 1;
  name: string;
}

export type ThemeFileVerdict =
  { ok: true; name: string; fields: ThemeFields } | { ok: false; errors: string[] };

const max_name_length = 64;

export function pick_theme_fields(source: ThemeFields): ThemeFields {
  return Object.fromEntries(theme_fields.map((field) => [field, source[field]])) as ThemeFields;
}

function theme_file(name: string, fields: ThemeFields): ThemeFile {
  return { format: 'zub-theme', version: 1, name, ...pick_theme_fields(fields) };
}

const preset = (name: string, changes: Partial<ThemeFields>) =>
  theme_file(name, { ...default_settings, ...changes });

export const theme_presets: ThemeFile[] = [
  preset('Zub Dark', {}),
  preset('Graphite', { theme: 'dark', accent: 'slate' }),
  preset('Midnight Violet', {
    theme: 'dark',
    accent: 'violet',
    density: 'compact',
    lineHeight: 1.5,
  }),
  preset('Paper', {
    theme: 'light',
    accent: 'blue',
    uiSize: 14,
    density: 'spacious',
    lineHeight: 1.7,
    edSize: 14,
  }),
  preset('Forest', {
    theme: 'dark',
    accent: 'green',
    uiFont: 'system-ui',
    edFont: 'DejaVu Sans Mono',
  }),
];

export function export_theme_file(settings: ThemeFields, name = 'Моя тема'): string {
  return JSON.stringify(theme_file(name, settings), null, 2);
}

interface Rule {
  field: keyof ThemeFile;
  accepts(value: unknown): boolean;
  message: string;
}

const one_of = (field: Rule['field'], choices: string[]): Rule => ({
  field,
  accepts: (value) => is_text(value) && choices.includes(value),
  message: `${field}: ${choices.join(' | ')}`,
});

const font_name = (field: Rule['field']): Rule => ({
  field,
  accepts: (value) => is_text(value) && /^[\p{L}\p{N} _-]{1,64}$/u.test(value),
  message: `${field}: имя шрифта (буквы/цифры/пробел, ≤64)`,
});

const between = (field: Rule['field'], low: number, high: number): Rule => ({
  field,
  accepts: (value) => typeof value === 'number' && value >= low && value <= high,
  message: `${field}: ${low}–${high}`,
});

const exactly = (field: Rule['field'], wanted: string | number): Rule => ({
  field,
  accepts: (value) => value === wanted,
  message: `${field} должен быть ${JSON.stringify(wanted)}`,
});

const rules = [
  exactly('format', 'zub-theme'),
  exactly('version', 1),
  one_of('theme', ['zub', 'dark', 'light', 'system']),
  one_of('accent', Object.keys(accent_palette)),
  one_of('density', ['compact', 'comfortable', 'spacious']),
  font_name('uiFont'),
  font_name('edFont'),
  between('uiSize', 11, 16),
  between('edSize', 10, 22),
  between('lineHeight', 1.2, 2),
];

export function validate_theme_file(text: string): ThemeFileVerdict {
  let file: unknown;
  try {
    file = JSON.parse(text);
  } catch (error) {
    return { ok: false, errors: [`не JSON: ${error_text(error)}`] };
  }
  if (!is_record(file)) return { ok: false, errors: ['ожидается объект JSON'] };

  const broken = rules.filter((rule) => !rule.accepts(file[rule.field]));
  if (broken.length > 0) return { ok: false, errors: broken.map((rule) => rule.message) };

  const name = is_text(file.name) ? file.name.slice(0, max_name_length) : 'Импортированная';
  return { ok: true, name, fields: pick_theme_fields(file as ThemeFields) };
}
