import { install_fake_host } from '@tests/support/fake_host';
import { split_paths_as } from '@tests/support/path_system';
import { expect, test } from 'vitest';
import { resolve_project_path } from './project_path';
import { run_workspace_tool } from './workspace_tools';

test.each([
  ['linux', '/p/', '.', '/p'],
  ['linux', '/p', 'src/../a.ts', '/p/a.ts'],
  ['linux', '/p', '/p/a.ts', '/p/a.ts'],
  ['linux', '/p', 'D:\\x', '/p/D:\\x'],
  ['windows', 'C:\\p\\', 'src\\a.ts', 'C:/p/src/a.ts'],
] as const)('on %s in %s resolves %s', (system, root, path, resolved) => {
  split_paths_as(system);
  expect(resolve_project_path(root, path)).toBe(resolved);
});

test.each([
  ['linux', '../p2/a'],
  ['linux', '/etc/passwd'],
  ['linux', 'a/../../x'],
  ['windows', 'D:\\x'],
] as const)('on %s keeps %s from the host', async (system, path) => {
  split_paths_as(system);
  const host = install_fake_host();

  expect(await run_workspace_tool('read_file', { path }, '/p')).toEqual({
    out: `Error: путь вне проекта: ${path}`,
    label: `read_file ${path} ✕`,
  });
  expect(host.calls('read_file')).toEqual([]);
});

test('cuts a long file between two characters, never inside one', async () => {
  const start = 'a'.repeat(29_999);
  install_fake_host({ read_file: () => `${start}😀 and more` });

  expect((await run_workspace_tool('read_file', { path: 'a' }, '/p')).out).toBe(start);
});
