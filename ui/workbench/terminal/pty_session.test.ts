import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { Terminal } from '@xterm/xterm';
import { expect, test, vi } from 'vitest';
import { run_shell } from './pty_session';

function start(answers: Answers = {}) {
  const host = install_fake_host({ pty_spawn: () => 7, ...answers });
  const terminal = new Terminal({ cols: 80, rows: 24 });
  const lifetime = new AbortController();
  const started = run_shell(terminal, '/p', '', lifetime.signal);
  const first_line = () => terminal.buffer.active.getLine(0)?.translateToString(true);

  return { host, terminal, lifetime, started, first_line };
}

test('passes input, output and size until it is stopped', async () => {
  const { host, terminal, lifetime, started, first_line } = start();
  terminal.resize(90, 24);
  await started;

  await host.emit('pty-7', 'привет');
  expect(first_line()).toBe('привет');

  terminal.input('ls\r');
  terminal.resize(100, 30);
  lifetime.abort();
  terminal.input('too late');

  expect(host.calls('pty_spawn')).toEqual([{ cwd: '/p', cols: 80, rows: 24, shell: null }]);
  expect(host.calls('pty_write')).toEqual([{ id: 7, data: 'ls\r' }]);
  expect(host.calls('pty_resize').map((size) => size.cols)).toEqual([90, 100]);
  expect(host.calls('pty_kill')).toEqual([{ id: 7 }]);
  expect(host.listener_count('pty-7')).toBe(0);
});

test('only a shell that has shown nothing is asked to redraw', async () => {
  vi.useFakeTimers();

  for (const [prompt, sent] of [
    ['', ['\f']],
    ['$ ', []],
  ] as const) {
    const { host, started } = start();
    await started;
    if (prompt) host.emit('pty-7', prompt);

    vi.advanceTimersByTime(150);
    expect(host.calls('pty_write').map((call) => call.data)).toEqual(sent);
  }
});

test('a shell that starts after its view is gone is killed', async () => {
  const { host, lifetime, started } = start();

  lifetime.abort();
  await started;

  expect(host.calls('pty_kill')).toEqual([{ id: 7 }]);
  expect(host.listener_count('pty-7')).toBe(0);
});

test('a failed start is explained in the terminal', async () => {
  const { first_line } = start({ pty_spawn: fails('no such shell') });

  await vi.waitUntil(first_line, { timeout: 10_000 });

  expect(first_line()).toBe('Не удалось запустить терминал: no such shell');
});
