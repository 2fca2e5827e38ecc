import type { ChatMessage } from './chat_message';
import { ConversationStore, type Entry, is_current, new_entry } from './conversation';
import { type Draft, open_draft } from './drafts';
import { save_message } from './stored_history';

export interface Reply {
  draft: Draft;
  /** Stores the draft as it now stands, and shows it in its placeholder's place. */
  commit(): void;
  discard(): void;
}

/**
 * The conversation as one send knows it. If the user goes to another project meanwhile, what is
 * added here is still stored under the project where it was asked, but is no longer shown.
 */
export interface Thread {
  workspace: string | null;
  /** As they were when the thread was opened. */
  messages: ChatMessage[];
  add_message(message: ChatMessage): void;
  begin_reply(placeholder: Partial<ChatMessage>): Reply;
}

function with_entry(entries: Entry[], entry: Entry): Entry[] {
  const index = entries.findIndex(({ id }) => id === entry.id);
  return index < 0 ? [...entries, entry] : entries.with(index, entry);
}

/** Waits for the project's history, so that no other project's messages are sent along. */
export async function open_thread(): Promise<Thread> {
  while (ConversationStore.getState().loading) await ConversationStore.getState().loading;
  const { workspace, generation, entries } = ConversationStore.getState();

  function change_view(change: (shown: Entry[]) => Entry[]) {
    if (!is_current(generation)) return;
    ConversationStore.setState((state) => ({ entries: change(state.entries) }));
  }

  function commit(entry: Entry) {
    change_view((shown) => with_entry(shown, entry));
    if (workspace) save_message(workspace, entry.message);
  }

  function begin_reply(placeholder: Partial<ChatMessage>): Reply {
    const entry = new_entry({ role: 'assistant', content: '', ...placeholder });
    const draft = open_draft(entry.id, entry.message);
    change_view((shown) => [...shown, entry]);

    return {
      draft,
      commit() {
        commit({ id: entry.id, message: draft.message });
        draft.close();
      },
      discard() {
        change_view((shown) => shown.filter(({ id }) => id !== entry.id));
        draft.close();
      },
    };
  }

  return {
    workspace,
    messages: entries.map((entry) => entry.message),
    add_message: (message) => commit(new_entry(message)),
    begin_reply,
  };
}
