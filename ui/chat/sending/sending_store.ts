import { create } from 'zustand';

interface SendingState {
  /** Stops the send in progress. There is at most one. */
  current_abort: AbortController | null;
  /** The web is being searched before the agents answer. */
  searching: boolean;
  /** What the banner offers to send again. */
  last_prompt: string;
}

export const SendingStore = create<SendingState>()(() => ({
  current_abort: null,
  searching: false,
  last_prompt: '',
}));

export function is_busy(state: SendingState): boolean {
  return state.current_abort !== null;
}
