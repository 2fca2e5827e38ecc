// A cut never leaves half of a surrogate pair: the host refuses JSON that holds one.

export function first_characters(text: string, count: number): string {
  return text.length <= count ? text : text.slice(0, count).replace(/[\uD800-\uDBFF]$/, '');
}

export function last_characters(text: string, count: number): string {
  return text.length <= count ? text : text.slice(-count).replace(/^[\uDC00-\uDFFF]/, '');
}

/** Any value of outside data as text; a missing one is empty. */
export function to_text(value: unknown): string {
  return String(value ?? '');
}
