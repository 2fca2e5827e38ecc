const quoted_part = /"([^"]*)"?|'([^']*)'?/g;
const word = /(?:[^\s"']+|"[^"]*"?|'[^']*'?)+/g;

/** Quotes group words and are dropped; an unclosed one runs to the end. There are no escapes. */
export function split_command_line(text: string): string[] {
  return (text.match(word) ?? []).map((found) => found.replace(quoted_part, '$1$2'));
}
