import { create } from 'zustand';

export interface SubagentRecord {
  id: string;
  role: string;
  task: string;
  status: 'queued' | 'running' | 'done' | 'stopped' | 'error';
  /** The last lines only. */
  log: string[];
  /** The report, or the error's text. */
  result?: string;
}

interface SubagentState {
  subs: SubagentRecord[];
  aborts: Record<string, AbortController>;
  upsert(record: SubagentRecord, controller: AbortController): void;
  patch(id: string, fields: Partial<SubagentRecord>): void;
  clear(): void;
  /** Stops one sub-agent; its parent goes on. */
  stop(id: string): void;
}

export const SubagentStore = create<SubagentState>()((set, get) => ({
  subs: [],
  aborts: {},

  upsert(record, controller) {
    set(({ subs, aborts }) => ({
      subs: [...subs.filter((sub) => sub.id !== record.id), record],
      aborts: { ...aborts, [record.id]: controller },
    }));
  },

  patch(id, fields) {
    set(({ subs }) => ({ subs: subs.map((sub) => (sub.id === id ? { ...sub, ...fields } : sub)) }));
  },

  clear: () => set({ subs: [], aborts: {} }),
  stop: (id) => get().aborts[id]?.abort(),
}));
