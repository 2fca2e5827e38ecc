import type { Density, Settings, Theme } from './settings';

const slate = '148 163 184';

export const accent_palette = {
  white: '255 255 255',
  slate,
  blue: '96 140 255',
  violet: '150 120 255',
  green: '74 200 140',
  amber: '230 170 70',
  rose: '240 100 130',
};

export type Accent = keyof typeof accent_palette;

export function is_accent(value: unknown): value is Accent {
  return typeof value === 'string' && Object.hasOwn(accent_palette, value);
}

const ink = '24 24 27';

const spacing: Record<Density, { row: string; pad: string }> = {
  compact: { row: '24px', pad: '8px' },
  comfortable: { row: '28px', pad: '12px' },
  spacious: { row: '32px', pad: '16px' },
};

export type ColorScheme = 'dark' | 'light';

export function resolve_theme(theme: Theme): ColorScheme {
  if (theme === 'system') {
    return window.matchMedia('(prefers-color-scheme: light)').matches ? 'light' : 'dark';
  }
  return theme === 'light' ? 'light' : 'dark';
}

/** The accent, and the colour of whatever is drawn on it. Every palette colour is a light one. */
function accent_colors(accent: string, scheme: ColorScheme) {
  if (accent === 'white' && scheme === 'light') return { fill: ink, mark: accent_palette.white };
  return { fill: is_accent(accent) ? accent_palette[accent] : slate, mark: ink };
}

/** The families that CSS names with a keyword. In quotes, a keyword names a font that no one has. */
const generic_families = new Set([
  'serif',
  'sans-serif',
  'monospace',
  'cursive',
  'fantasy',
  'system-ui',
  'ui-serif',
  'ui-sans-serif',
  'ui-monospace',
  'ui-rounded',
  'emoji',
  'math',
  'fangsong',
]);

/** A font as CSS names it in a list of families. */
export function font_family(font: string): string {
  return generic_families.has(font.toLowerCase()) ? font : `"${font}"`;
}

export function mono_font_stack(font: string): string {
  return `${font_family(font)}, "JetBrains Mono", monospace`;
}

export type Look = Pick<Settings, 'theme' | 'accent' | 'uiFont' | 'uiSize' | 'density' | 'edFont'>;

export function apply_theme(look: Look): void {
  const scheme = resolve_theme(look.theme);
  const { fill, mark } = accent_colors(look.accent, scheme);
  const { row, pad } = spacing[look.density] ?? spacing.comfortable;
  const { dataset, style } = document.documentElement;

  dataset.theme = look.theme === 'zub' ? 'zub' : scheme;
  style.fontSize = `${look.uiSize}px`;
  style.setProperty('--accent', fill);
  style.setProperty('--on-accent', mark);
  style.setProperty('--ui-font', `${font_family(look.uiFont)}, Inter, sans-serif`);
  style.setProperty('--mono', mono_font_stack(look.edFont));
  style.setProperty('--row', row);
  style.setProperty('--pad', pad);
}

/**
 * Loads the faces that Latin and Cyrillic text take in the interface's and the editor's font.
 * Laying out a screen before they arrive costs more than waiting for them: every run of text is
 * first shaped with a fallback that the system's font configuration has to find, then again.
 */
export async function load_fonts({ uiFont, edFont }: Pick<Look, 'uiFont' | 'edFont'>) {
  const sample = 'Aа';
  await Promise.allSettled(
    [uiFont, edFont].map((font) => document.fonts.load(`1em ${font_family(font)}`, sample)),
  );
}
