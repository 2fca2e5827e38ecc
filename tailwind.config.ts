import type { Config } from 'tailwindcss';

/** A colour that the theme sets as three channels, so that classes may add an opacity. */
const slot = (name: string) => `rgb(var(--${name}) / <alpha-value>)`;

/** A colour that carries its own opacity. */
const translucent_slot = (name: string) => `rgb(var(--${name}))`;

export default {
  content: { relative: true, files: ['./ui/**/*.{ts,tsx}', '!./ui/**/*.test.{ts,tsx}'] },
  theme: {
    extend: {
      colors: {
        bg: slot('bg'),
        panel: slot('panel'),
        panel2: slot('panel2'),
        fg: slot('fg'),
        mute: slot('mute'),
        accent: slot('accent'),
        'on-accent': slot('on-accent'),

        // White and black, swapped on the light theme.
        stark: slot('stark'),
        'on-stark': slot('on-stark'),

        line: translucent_slot('line'),
        line2: translucent_slot('line2'),
        hover: translucent_slot('hover'),

        // Status colours for text. They darken on the light theme, where the pale ones vanish.
        error: slot('error'),
        'soft-error': slot('soft-error'),
        warning: slot('warning'),
        'soft-warning': slot('soft-warning'),
        success: slot('success'),
        'soft-success': slot('soft-success'),
        notice: slot('notice'),
        info: slot('info'),
      },
      fontFamily: { sans: 'var(--ui-font)', mono: 'var(--mono)' },
    },
  },
} satisfies Config;
