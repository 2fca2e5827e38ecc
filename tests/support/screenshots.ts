import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { in_checkout } from './checkout';

/** Where the picture of this name goes: build/screenshots/NAME.png. */
export function screenshot_file(name: string): string {
  const folder = in_checkout('build/screenshots');
  mkdirSync(folder, { recursive: true });
  return join(folder, `${name.replace(/[^\p{L}\p{N}]+/gu, '-')}.png`);
}
