import { install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { resolve_project_path } from './project_path';
import { run_workspace_tool } from './workspace_tools';

test.each([
  ['/p/', '.', '/p'],
  ['/p', 'src/../a.ts', '/p/a.ts'],
  ['/p', '/p/a.ts', '/p/a.ts'],
  ['C:\\p\\', 'src\\a.ts', 'C:/p/src/a.ts'],
])('in %s resolves %s', (root, path, resolved) => {
  expect(resolve_project_path(root, path)).toBe(resolved);
});

test.each(['../p2/a', '/etc/passwd', 'a/../../x', 'D:\\x'])(
  'keeps %s from the host',
  async (path) => {
    const host = install_fake_host();

    expect(await run_workspace_tool('read_file', { path }, '/p')).toEqual({
      out: `Error: путь вне проекта: ${path}`,
      label: `read_file ${path} ✕`,
    });
    expect(host.calls('read_file')).toEqual([]);
  },
);

test('cuts a long file between two characters, never inside one', async () => {
  const start = 'a'.repeat(29_999);
  install_fake_host({ read_file: () => `${start}😀 and more` });

  expect((await run_workspace_tool('read_file', { path: 'a' }, '/p')).out).toBe(start);
});
