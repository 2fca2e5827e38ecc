import { is_record } from './json';

/** The host rejects with a text and the page throws errors; this reads either. */
export function error_text(error: unknown): string {
  const message = is_record(error) ? error.message : undefined;
  return String(message ?? error ?? '');
}

/** For `.catch`, where a failure changes nothing for the user. */
export function ignore_failure(): undefined {}
