import { use_request } from '@/kit/use_request';

/**
 * Follows what a button set going. An action resolves with a line for the user, or with nothing.
 * Starting another clears the last one's notice and error.
 */
export function use_action() {
  const { value, error, busy, track } = use_request<unknown>();

  return {
    busy,
    notice: !busy && typeof value === 'string' ? value : null,
    error: busy ? null : error,
    track,
  };
}
