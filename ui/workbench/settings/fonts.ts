import type { Options } from '@/kit/choice';

export const interface_fonts: Options = [
  ['Inter Variable', 'Inter'],
  ['system-ui', 'System'],
  ['DejaVu Sans', 'DejaVu Sans'],
];

export const monospaced_fonts: Options = [
  ['JetBrains Mono Variable', 'JetBrains Mono'],
  ['DejaVu Sans Mono', 'DejaVu Sans Mono'],
  ['monospace', 'Monospace'],
];
