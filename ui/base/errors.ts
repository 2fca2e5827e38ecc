import { is_record } from './json';

/** The host rejects with a text and the page throws errors; this reads either, and never throws. */
export function error_text(error: unknown): string {
  try {
    const message = is_record(error) ? error.message : undefined;
    return String(message ?? error ?? '');
  } catch {
    // An object without a prototype, or one whose text form throws, has no text to give.
    return '';
  }
}

/** For `.catch`, where a failure changes nothing for the user. */
export function ignore_failure(): undefined {}
