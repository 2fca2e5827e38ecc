import { host_listen } from '@/bridge/host';
import { HostWindow } from '@/bridge/host_window';

/** Long enough for the focus to come back from a hotkey's press or a passing menu. */
const hide_delay_ms = 300;

/** Escape, and what the page sees of a hotkey. */
const dismissing_keys = new Set(['Escape', 'Control', 'Alt', 'Shift', 'Meta', 'Super']);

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

  // The wait must not outlive the showing, or it would dismiss a panel that was summoned again.
  function forget_when_hidden() {
    if (!document.hidden) return;
    clearTimeout(timer);
    has_had_focus = false;
  }

  document.addEventListener('visibilitychange', forget_when_hidden);
  const stop_listening = host_listen('window-focus-changed', (focused) => {
    clearTimeout(timer);
    if (focused) {
      has_had_focus = true;
      on_focus();
    } else if (has_had_focus) {
      timer = setTimeout(hide_unless_focused, hide_delay_ms);
      forget_when_hidden();
    }
  });

  return () => {
    clearTimeout(timer);
    stop_listening();
    document.removeEventListener('visibilitychange', forget_when_hidden);
  };
}

/**
 * The web view passes a key that the page left alone on to the window. If that has been hidden
 * meanwhile, the view swallows the first key of the next showing instead.
 */
export function claim_dismissing_key(event: KeyboardEvent): void {
  if (dismissing_keys.has(event.key)) event.preventDefault();
}

export async function open_main_window(): Promise<void> {
  await HostWindow.show('main');
  await HostWindow.set_focus('main');
  await HostWindow.hide();
}
