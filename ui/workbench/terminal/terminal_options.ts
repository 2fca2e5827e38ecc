import type { ITerminalOptions, ITheme } from '@xterm/xterm';
import type { Settings } from '@/state/settings';
import { type ColorScheme, mono_font_stack, resolve_theme } from '@/state/theme';

const terminal_themes: Record<ColorScheme, ITheme> = {
  dark: {
    background: '#0a0a0b',
    foreground: '#d4d4d8',
    cursor: '#e4e4e7',
    selectionBackground: '#ffffff22',
    black: '#18181b',
    brightBlack: '#52525b',
  },
  light: {
    background: '#ffffff',
    foreground: '#27272a',
    cursor: '#18181b',
    cursorAccent: '#ffffff',
    selectionBackground: '#00000018',
    black: '#27272a',
    brightBlack: '#71717a',
    white: '#a1a1aa',
    brightWhite: '#71717a',
    yellow: '#a16207',
    green: '#15803d',
  },
};

/** Programs pick their bright colours for a dark screen; on white those have to be darkened. */
const minimum_contrast: Record<ColorScheme, number> = { dark: 1, light: 3 };

export function terminal_options(settings: Settings): ITerminalOptions {
  const scheme = resolve_theme(settings.theme);

  return {
    fontFamily: mono_font_stack(settings.termFont),
    fontSize: settings.termSize,
    lineHeight: 1.25,
    cursorStyle: settings.termCursor,
    cursorBlink: settings.termBlink,
    theme: terminal_themes[scheme],
    minimumContrastRatio: minimum_contrast[scheme],
  };
}
