export interface Msg {
  role: string;
  content: string;
  agent?: string | null;
  /** JSON text that only the chat panel reads. */
  meta?: string | null;
}

/** The conversation of one workspace. */
export interface TaskSummary {
  workspace: string;
  title: string;
  /** Seconds since 1970. */
  last_ts: number;
  count: number;
}
