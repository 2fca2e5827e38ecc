import type { ChatMessage } from '@/chat/history/chat_message';
import type { Thread } from '@/chat/history/thread';

/** A message on its way to whoever answers it. A road never fails: it ends in the conversation. */
export interface Send {
  prompt: string;
  /** The conversation, ending with the user's message. */
  history: ChatMessage[];
  thread: Thread;
  /** Aborted by Stop. */
  signal: AbortSignal;
}

/** The last line of a reply that ended badly. */
export function closing_note(text: string): string {
  return `\n\n> ${text}`;
}
