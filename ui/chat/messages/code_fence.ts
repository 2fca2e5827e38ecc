export interface CodeFence {
  code: string;
  is_closed: boolean;
  /** How much of the text it takes up: all of it, while it is open. */
  length: number;
}

const opening_line = /^\n*(?:(`{3,})[^`\n]*|(~{3,})[^\n]*)\n/;

/** The unindented code fence with which `text` begins, if any. Needs no Markdown parser. */
export function leading_fence(text: string): CodeFence | null {
  const opening = opening_line.exec(text);
  const marker = opening?.[1] ?? opening?.[2];
  if (!opening || !marker) return null;

  // The search starts at the opening's own line feed, so that an empty block closes too.
  const start = opening[0].length;
  const closing_line = new RegExp(`\\n {0,3}${marker}+[ \\t]*\\r?(?:\\n|$)`, 'g');
  closing_line.lastIndex = start - 1;

  const closing = closing_line.exec(text);
  if (!closing) return { code: text.slice(start), is_closed: false, length: text.length };

  const code = text.slice(start, closing.index + 1);
  return { code, is_closed: true, length: closing_line.lastIndex };
}
