import { expect, test, vi } from 'vitest';
import { default_settings } from './settings';
import { accent_palette, apply_theme } from './theme';

const root = document.documentElement;

/** Relative luminance as WCAG defines it. */
function luminance(property: string): number {
  const [red = 0, green = 0, blue = 0] = root.style
    .getPropertyValue(property)
    .split(' ')
    .map((channel) => ((Number(channel) / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

test.each([
  ['zub', 'zub', '255 255 255'],
  ['light', 'light', '24 24 27'],
  ['system', 'light', '24 24 27'],
] as const)('the theme %s keeps the white accent visible', (theme, attribute, accent) => {
  vi.stubGlobal('matchMedia', () => ({ matches: true }));

  apply_theme({ ...default_settings, theme });

  expect(root.dataset.theme).toBe(attribute);
  expect(root.style.getPropertyValue('--accent')).toBe(accent);
});

test.each([...Object.keys(accent_palette), 'unknown'])('text on %s can be read', (accent) => {
  for (const theme of ['dark', 'light'] as const) {
    apply_theme({ ...default_settings, theme, accent });

    const ratio = (luminance('--accent') + 0.05) / (luminance('--on-accent') + 0.05);
    expect(Math.max(ratio, 1 / ratio)).toBeGreaterThan(4.5);
  }
});

test.each([
  [
    'system-ui',
    'monospace',
    'system-ui, Inter, sans-serif',
    'monospace, "JetBrains Mono", monospace',
  ],
  [
    'Inter Variable',
    'DejaVu Sans Mono',
    '"Inter Variable", Inter, sans-serif',
    '"DejaVu Sans Mono", "JetBrains Mono", monospace',
  ],
])('the fonts %s and %s are named as CSS knows them', (uiFont, edFont, ui_stack, mono_stack) => {
  apply_theme({ ...default_settings, uiFont, edFont });

  expect(root.style.getPropertyValue('--ui-font')).toBe(ui_stack);
  expect(root.style.getPropertyValue('--mono')).toBe(mono_stack);
});
