import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';

/** Raised by every Stop. A turn belongs to the generation in which it began. */
let chat_generation = 0;

export function cancel_stream(streamId: string): void {
  host_invoke('chat_cancel', { streamId }).catch(ignore_failure);
}

/** Ends every running stream, and keeps every running turn from taking its next step. */
export function stop_chat_turns(): void {
  chat_generation++;
  cancel_stream('*');
}

/** Gives a function that tells whether there has been a Stop since now. */
export function watch_for_stop(): () => boolean {
  const generation = chat_generation;
  return () => chat_generation !== generation;
}
