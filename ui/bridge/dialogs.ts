import { host_channel } from './channel';

/** The folder that the user chose, or null after a cancel. */
export function pick_folder(): Promise<string | null> {
  return host_channel().invoke('dialog.pick_folder', {}) as Promise<string | null>;
}

/** The system's warning box with Yes and No. Rejects when it cannot be shown. */
export function ask(title: string, message: string): Promise<boolean> {
  return host_channel().invoke('dialog.ask', { title, message }) as Promise<boolean>;
}

/** Like `ask`, but falls back on the web view's own box instead of failing. */
export function ask_or_confirm(title: string, message: string, fallback = message) {
  return ask(title, message).catch(() => window.confirm(fallback));
}
