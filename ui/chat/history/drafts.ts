import { create } from 'zustand';
import type { ChatMessage } from './chat_message';

/**
 * The replies that are still being written, by the id of their entry. They are kept apart from
 * the conversation, so that a new word redraws one message however many there are above it.
 */
export const DraftStore = create<{ drafts: Record<number, ChatMessage> }>()(() => ({ drafts: {} }));

export interface Draft {
  /** The reply so far, which may be ahead of what is drawn. */
  readonly message: ChatMessage;
  /** However often it is called, the view is redrawn at most once a frame. */
  update(fields: Partial<ChatMessage>): void;
  /** Later updates are ignored. */
  close(): void;
}

export function open_draft(id: number, placeholder: ChatMessage): Draft {
  let message = placeholder;
  let frame: number | null = null;
  let is_closed = false;

  function draw() {
    frame = null;
    DraftStore.setState(({ drafts }) => ({ drafts: { ...drafts, [id]: message } }));
  }

  draw();

  return {
    get message() {
      return message;
    },

    update(fields) {
      if (is_closed) return;

      message = { ...message, ...fields };
      frame ??= requestAnimationFrame(draw);
    },

    close() {
      is_closed = true;
      if (frame !== null) cancelAnimationFrame(frame);

      const { [id]: _closed, ...drafts } = DraftStore.getState().drafts;
      DraftStore.setState({ drafts });
    },
  };
}
