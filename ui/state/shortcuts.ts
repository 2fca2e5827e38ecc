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

/** Exactly the named modifiers must be held; Meta counts as Ctrl. */
export function match_shortcut(event: KeyPress, keys: string): boolean {
  const parts = keys.split('+').map((part) => part.trim().toLowerCase());

  return (
    parts.includes('ctrl') === (event.ctrlKey || event.metaKey) &&
    parts.includes('shift') === event.shiftKey &&
    parts.includes('alt') === event.altKey &&
    parts.at(-1) === event.key.toLowerCase()
  );
}
