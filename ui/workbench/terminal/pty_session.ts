import type { Terminal } from '@xterm/xterm';
import { error_text, ignore_failure } from '@/base/errors';
import { host_invoke, host_listen } from '@/bridge/host';

export type Screen = Pick<Terminal, 'cols' | 'rows' | 'write' | 'onData' | 'onResize'>;

const redraw_delay_ms = 150;
const form_feed = '\f';

function send_size({ cols, rows }: Screen, id: number) {
  host_invoke('pty_resize', { id, cols, rows }).catch(ignore_failure);
}

/** Passes output, input and size between a screen and a running shell, until told to stop. */
function connect(screen: Screen, id: number): () => void {
  const send = (data: string) => host_invoke('pty_write', { id, data }).catch(ignore_failure);

  // A prompt printed before we listened is lost, so a shell that seems silent is asked to redraw.
  // One that has spoken is left alone: a plain `sh` would take the form feed for typed text.
  const redraw = setTimeout(() => send(form_feed), redraw_delay_ms);

  const stop_output = host_listen(`pty-${id}`, (chunk) => {
    clearTimeout(redraw);
    // The host reads on only once this settles, so a flood cannot pile up in the page.
    return new Promise<void>((parsed) => screen.write(chunk, parsed));
  });
  const input = screen.onData(send);
  const size = screen.onResize(() => send_size(screen, id));

  return () => {
    clearTimeout(redraw);
    stop_output();
    input.dispose();
    size.dispose();
  };
}

/** Runs a shell on the screen until `signal` aborts. An empty `shell` means the user's own. */
export async function run_shell(
  screen: Screen,
  cwd: string,
  shell: string,
  signal: AbortSignal,
): Promise<void> {
  const { cols, rows } = screen;

  try {
    const id = await host_invoke('pty_spawn', { cwd, cols, rows, shell: shell || null });
    const kill = () => host_invoke('pty_kill', { id }).catch(ignore_failure);

    if (signal.aborted) {
      kill();
      return;
    }

    signal.addEventListener('abort', connect(screen, id));
    signal.addEventListener('abort', kill);
    if (screen.cols !== cols || screen.rows !== rows) send_size(screen, id);
  } catch (error) {
    if (!signal.aborted) screen.write(`Не удалось запустить терминал: ${error_text(error)}\r\n`);
  }
}
