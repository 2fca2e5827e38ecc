import { host_listen } from '@/bridge/host';
import { HostWindow } from '@/bridge/host_window';

/** Long enough for the focus to come back from a hotkey's press or a passing menu. */
const hide_delay_ms = 300;

/**
 * Hides the page's window once it has had the focus and lost it. Goes on until the returned
 * function is called.
 */
export function hide_when_left(on_focus: () => void): () => void {
  let has_had_focus = false;
  let timer: ReturnType<typeof setTimeout> | undefined;

  async function hide_unless_focused() {
    if (await HostWindow.is_focused()) return;
    has_had_focus = false;
    await HostWindow.hide();
  }

  const stop_listening = host_listen('window-focus-changed', (focused) => {
    clearTimeout(timer);
    if (focused) {
      has_had_focus = true;
      on_focus();
    } else if (has_had_focus) {
      timer = setTimeout(hide_unless_focused, hide_delay_ms);
    }
  });

  return () => {
    clearTimeout(timer);
    stop_listening();
  };
}

export async function open_main_window(): Promise<void> {
  await HostWindow.show('main');
  await HostWindow.set_focus('main');
  await HostWindow.hide();
}
