import { randomInt } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { type Running, start_program } from '@tests/support/program';
import { wait_until } from '@tests/support/waiting';
import { expect } from 'vitest';
import type { Msg } from '@/bridge/history_records';

const workspace = '/shop';
const megabyte = 1024 * 1024;
const kills = 4;
const latest_kill_ms = 200;

/** Each is one letter repeated. They differ in length, so that a cut or mixed file is neither. */
const versions = { a: megabyte, b: megabyte / 2 };

function add_message(page: Page, content: string): Promise<unknown> {
  return page.invoke('history_add', { workspace, msg: { role: 'user', content } });
}

async function stored_messages(page: Page): Promise<string[]> {
  const messages = await page.invoke<Msg[]>('history_load', { workspace });
  return messages.map((message) => message.content);
}

function check_store(desktop: Desktop): Promise<string> {
  return desktop.run('sqlite3', join(desktop.data_dir, 'brivel.db'), 'PRAGMA integrity_check');
}

/** Runs in the page, and keeps the host busy with saves and with another conversation. */
function keep_writing(path: string, sizes: typeof versions): void {
  const save = async (content: string) => {
    const msg = { role: 'user', content: content.slice(0, 50_000) };
    await window.zubHost?.invoke('write_file', { path, content });
    await window.zubHost?.invoke('history_add', { workspace: '/other', msg });
    void save(content);
  };
  for (const [letter, size] of Object.entries(sizes)) void save(letter.repeat(size));
}

/**
 * Runs in the page, and gives the errors of a save and of a history write. The text is made there
 * because the driver's would cross in shared memory, which a limit on the size of files also stops.
 */
function try_writing(path: string, workspace: string, size: number): Promise<unknown[]> {
  const content = 'x'.repeat(size);
  const writes = [
    window.zubHost?.invoke('write_file', { path, content }),
    window.zubHost?.invoke('history_add', { workspace, msg: { role: 'user', content } }),
  ];
  return Promise.all(writes.map((write) => write?.catch(String)));
}

/** Adds messages until the program is killed, and gives those that it had answered for. */
async function add_until_killed({ page, program }: Running, round: number): Promise<string[]> {
  const acknowledged: string[] = [];
  const add_next = async () => {
    const content = `${round}.${acknowledged.length}`;
    await add_message(page, content);
    acknowledged.push(content);
  };

  await add_next();
  setTimeout(() => program.process.kill('SIGKILL'), randomInt(latest_kill_ms));
  while (!program.process.killed) await Promise.race([add_next().catch(() => {}), program.exit]);
  await program.exit;
  return acknowledged;
}

journey('a kill leaves a file old or new, and every acknowledged message', async ({ desktop }) => {
  const file = desktop.write_file('shop/big.txt', 'a'.repeat(versions.a));
  const whole = Object.entries(versions).map(([letter, size]) => letter.repeat(size));
  const acknowledged: string[] = [];

  for (let round = 0; round < kills; round++) {
    const running = await start_program(desktop);
    await running.page.invoke('set_workspace', { path: dirname(file) });
    await running.page.evaluate(keep_writing, file, versions);
    await wait_until('a save', () => readFileSync(file, 'utf8').startsWith('b'));

    acknowledged.push(...(await add_until_killed(running, round)));
    expect(whole.includes(readFileSync(file, 'utf8')), 'the file is whole').toBe(true);
  }

  const { page } = await start_program(desktop);
  expect(await stored_messages(page)).toEqual(expect.arrayContaining(acknowledged));
  expect(await check_store(desktop)).toBe('ok');
});

journey('a full disk refuses new writes and loses nothing', async ({ desktop }) => {
  const file = desktop.write_file('shop/note.txt', 'old');
  const { page, program } = await start_program(desktop);
  await page.invoke('set_workspace', { path: dirname(file) });
  await add_message(page, 'before');

  // A limit on the size of files fails a write halfway, as a full disk does, and needs no root.
  const limit_files = (size: number | 'unlimited') =>
    desktop.run('prlimit', `--pid=${program.process.pid}`, `--fsize=${size}:`);
  const write_large = () => page.evaluate(try_writing, file, workspace, 2 * megabyte);

  await limit_files(megabyte);
  expect(await write_large()).toEqual([
    expect.stringContaining('too large'),
    expect.stringContaining('disk'),
  ]);
  expect(readFileSync(file, 'utf8')).toBe('old');
  expect(readdirSync(dirname(file))).toEqual(['note.txt']);
  expect(await stored_messages(page)).toEqual(['before']);

  await limit_files('unlimited');
  expect(await write_large()).toEqual([null, null]);
  expect(readFileSync(file).length).toBe(2 * megabyte);
  expect(await stored_messages(page)).toHaveLength(2);
  expect(await check_store(desktop)).toBe('ok');
});
