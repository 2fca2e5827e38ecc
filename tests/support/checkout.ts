import { fileURLToPath } from 'node:url';

/** The absolute path of something in this checkout. */
export function in_checkout(path: string): string {
  return fileURLToPath(new URL(`../../${path}`, import.meta.url));
}
