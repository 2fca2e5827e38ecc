import { FitAddon } from '@xterm/addon-fit';
import { Terminal } from '@xterm/xterm';
import { ignore_failure } from '@/base/errors';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { run_shell } from './pty_session';
import { terminal_options } from './terminal_options';

/** Puts a terminal with a shell of its own into `element`. Gives back the function that ends both. */
export function mount_terminal(element: HTMLElement, cwd: string, shell: string): () => void {
  const lifetime = new AbortController();
  const terminal = new Terminal({ allowTransparency: true });
  const fit_addon = new FitAddon();
  terminal.loadAddon(fit_addon);

  function fit() {
    // Hidden behind the settings, the element has no size, and the shell keeps its grid.
    if (element.clientWidth > 0) fit_addon.fit();
  }

  function apply_settings() {
    terminal.options = terminal_options(SettingsStore.getState());
    fit();
  }

  const size_observer = new ResizeObserver(fit);
  const stop_following_settings = SettingsStore.subscribe(apply_settings);
  const stop_following_drawer = WorkspaceStore.subscribe((state, previous) => {
    // The drawer takes no focus until it has been rendered as open.
    if (state.bottomOpen && !previous.bottomOpen) requestAnimationFrame(() => terminal.focus());
  });

  async function start() {
    apply_settings();

    // The grid is measured on opening, and a fallback font would give it the wrong cells.
    await document.fonts.load(`1em ${terminal.options.fontFamily}`, 'Wя').catch(ignore_failure);
    if (lifetime.signal.aborted) return;

    terminal.open(element);
    fit();
    size_observer.observe(element);
    await run_shell(terminal, cwd, shell, lifetime.signal);
  }
  start();

  return () => {
    lifetime.abort();
    size_observer.disconnect();
    stop_following_settings();
    stop_following_drawer();
    terminal.dispose();
  };
}
