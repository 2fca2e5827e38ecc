import { create } from 'zustand';
import type { ChatMessage } from './chat_message';
import { delete_messages, load_messages } from './stored_history';

export interface Entry {
  id: number;
  message: ChatMessage;
}

interface ConversationState {
  workspace: string | null;
  /** Raised whenever the view passes to another project. */
  generation: number;
  /** While this is pending, `entries` are still those of the project before. */
  loading: Promise<void> | null;
  entries: Entry[];
}

export const ConversationStore = create<ConversationState>()(() => ({
  workspace: null,
  generation: 0,
  loading: null,
  entries: [],
}));

let last_id = 0;

export function new_entry(message: ChatMessage): Entry {
  return { id: ++last_id, message };
}

export function is_current(generation: number): boolean {
  return ConversationStore.getState().generation === generation;
}

/** Passes the view to this project's history, or to an empty conversation that is not stored. */
export function show_conversation(workspace: string | null): void {
  const generation = ConversationStore.getState().generation + 1;

  function show(messages: ChatMessage[]) {
    if (!is_current(generation)) return;
    ConversationStore.setState({ entries: messages.map(new_entry), loading: null });
  }

  ConversationStore.setState({ workspace, generation });
  if (workspace) ConversationStore.setState({ loading: load_messages(workspace).then(show) });
  else show([]);
}

export function clear_conversation(): void {
  const { workspace } = ConversationStore.getState();

  ConversationStore.setState({ entries: [] });
  if (workspace) delete_messages(workspace);
}
