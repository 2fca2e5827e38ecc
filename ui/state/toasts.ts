import { create } from 'zustand';
import { normalize_error } from './normalize_error';

export interface Toast {
  id: number;
  text: string;
  kind: 'info' | 'error';
}

const max_toasts = 4;
const info_ms = 6000;
const error_ms = 8000;

let last_id = 0;

/** Oldest first. */
export const ToastStore = create<{ items: Toast[] }>()(() => ({ items: [] }));

export function dismiss_toast(id: number): void {
  ToastStore.setState(({ items }) => ({ items: items.filter((toast) => toast.id !== id) }));
}

/** With `ms` zero the toast stays until it is dismissed. */
export function show_toast(text: string, kind: Toast['kind'] = 'info', ms = info_ms): number {
  const id = ++last_id;

  ToastStore.setState(({ items }) => ({
    items: [...items, { id, text, kind }].slice(-max_toasts),
  }));
  if (ms > 0) setTimeout(() => dismiss_toast(id), ms);
  return id;
}

/** `prefix` names the action that failed, such as "Не удалось открыть папку: ". */
export function show_error(error: unknown, prefix = ''): number {
  return show_toast(prefix + normalize_error(error), 'error', error_ms);
}
