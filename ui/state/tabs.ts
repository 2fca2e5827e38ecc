export interface Tab {
  /** Absolute; identifies the tab. */
  path: string;
  name: string;
  content: string;
  /** The text as last read or saved. */
  original: string;
  /** The editor shows the difference against `original`. */
  diff?: boolean;
  /** The text is only an error note, which must never be saved over the file. */
  unreadable?: boolean;
}

/** A request to put the cursor somewhere; `line` and `col` count from 1. */
export interface Reveal {
  path: string;
  line: number;
  col: number;
  /** The time of the request, so that asking for the same place again is a change. */
  n: number;
}

export function is_dirty(tab: Tab): boolean {
  return tab.content !== tab.original;
}

export function count_unsaved(tabs: Tab[]): number {
  return tabs.filter(is_dirty).length;
}

export function find_tab(tabs: Tab[], path: string | null): Tab | undefined {
  return tabs.find((tab) => tab.path === path);
}

/** Strips trailing white space from every line and ends the text with exactly one line feed. */
export function tidy_for_save(text: string): string {
  const lines = text.split('\n').map((line) => line.trimEnd());
  return `${lines.join('\n').trimEnd()}\n`;
}
