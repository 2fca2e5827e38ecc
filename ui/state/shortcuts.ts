import { is_record, is_text } from '@/base/json';

export interface Keybinding {
  id: string;
  /** A key of the interface texts. */
  label: string;
  /** In the form "Ctrl+Shift+F". */
  keys: string;
}

export const default_keybindings: Keybinding[] = [
  { id: 'save', label: 'save', keys: 'Ctrl+S' },
  { id: 'terminal', label: 'toggleTerminal', keys: 'Ctrl+`' },
  { id: 'search', label: 'search', keys: 'Ctrl+Shift+F' },
  { id: 'explorer', label: 'explorer', keys: 'Ctrl+Shift+E' },
  { id: 'agents', label: 'agents', keys: 'Ctrl+Shift+A' },
  { id: 'settings', label: 'settings', keys: 'Ctrl+,' },
  { id: 'chat', label: 'focusChat', keys: 'Ctrl+L' },
  { id: 'closeTab', label: 'closeTab', keys: 'Ctrl+W' },
];

export function is_keybinding(value: unknown): value is Keybinding {
  return is_record(value) && [value.id, value.label, value.keys].every(is_text);
}

export type KeyPress = Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>;

/** The keys of a chord in order. A "+" that ends it is the key itself, as in "Ctrl++". */
export function chord_parts(keys: string): string[] {
  return keys.split(/\+(?!$)/).map((part) => part.trim());
}

/** The space bar's own name is a blank, which nobody could read in a chord. */
function key_name(key: string): string {
  if (key === ' ') return 'Space';
  return key.length === 1 ? key.toUpperCase() : key;
}

const modifier_keys = ['Control', 'Shift', 'Alt', 'AltGraph', 'Meta', 'Super'];

/** The chord that this press matches; null while only modifiers are down. */
export function pressed_chord({
  key,
  ctrlKey,
  metaKey,
  shiftKey,
  altKey,
}: KeyPress): string | null {
  if (modifier_keys.includes(key)) return null;

  const modifiers = [(ctrlKey || metaKey) && 'Ctrl', shiftKey && 'Shift', altKey && 'Alt'];
  return [...modifiers.filter(Boolean), key_name(key)].join('+');
}

/** Exactly the named modifiers must be held; Meta counts as Ctrl. */
export function match_shortcut(event: KeyPress, keys: string): boolean {
  const parts = chord_parts(keys.toLowerCase());

  return (
    parts.includes('ctrl') === (event.ctrlKey || event.metaKey) &&
    parts.includes('shift') === event.shiftKey &&
    parts.includes('alt') === event.altKey &&
    parts.at(-1) === key_name(event.key).toLowerCase()
  );
}
