/** The value that the text holds; undefined when there is no text or it is not JSON. */
export function parse_json(text: string | null | undefined): unknown {
  try {
    return text ? JSON.parse(text) : undefined;
  } catch {
    return undefined;
  }
}

export function is_record(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function is_text(value: unknown): value is string {
  return typeof value === 'string';
}

export function text_or(value: unknown, fallback: string): string {
  return is_text(value) ? value : fallback;
}

/** The elements of a list that pass the check; anything but a list has none. */
export function list_of<Item>(value: unknown, is_item: (item: unknown) => item is Item): Item[] {
  return Array.isArray(value) ? value.filter(is_item) : [];
}
