import { split_paths_as } from '@tests/support/path_system';
import { expect, test } from 'vitest';
import {
  base_name,
  is_absolute_path,
  join_path,
  parent_dir,
  rebase_path,
  relative_path,
  set_path_separators,
} from './paths';

test.each([
  ['windows', 'C:\\proj\\src\\a.ts', 'C:\\proj\\src', 'a.ts'],
  ['windows', 'C:\\proj\\', 'C:\\proj', 'proj'],
  ['windows', '/p/a\\b.txt', '/p/a', 'b.txt'],
  ['linux', '/p/a\\b.txt', '/p', 'a\\b.txt'],
  ['linux', '/home/u/proj/', '/home/u/proj', 'proj'],
  ['linux', '/a', '', 'a'],
  ['linux', 'name', 'name', 'name'],
  ['linux', '', '', ''],
] as const)('on %s takes %j apart', (system, path, parent, name) => {
  split_paths_as(system);
  expect([parent_dir(path), base_name(path)]).toEqual([parent, name]);
});

test.each([
  ['windows', 'C:\\proj\\', 'C:\\proj\\a.ts'],
  ['windows', 'C:\\proj/src', 'C:\\proj/src/a.ts'],
  ['windows', 'docs\\', 'docs\\a.ts'],
  ['linux', 'docs\\', 'docs\\/a.ts'],
  ['linux', '/home/u/proj//', '/home/u/proj/a.ts'],
] as const)('on %s joins a name to %s with its own separator', (system, folder, joined) => {
  split_paths_as(system);
  expect(join_path(folder, 'a.ts')).toBe(joined);
});

test.each([
  ['linux', '/p/src/a.ts', '/p/lib/a.ts'],
  ['linux', '/p/src', '/p/lib'],
  ['linux', '/p/src2/a.ts', null],
  ['linux', '/p/src\\a.ts', null],
  ['windows', '/p/src\\a.ts', '/p/lib\\a.ts'],
] as const)('on %s moves %s only when it lies under the renamed folder', (system, path, moved) => {
  split_paths_as(system);
  expect(rebase_path(path, '/p/src', '/p/lib')).toBe(moved);
});

test.each([
  ['/p/src/a.ts', '/p', 'src/a.ts'],
  ['/p/src/a.ts', '/p/', 'src/a.ts'],
  ['/p/', '/p/', ''],
  ['/p/a.ts', '/', 'p/a.ts'],
  ['/p2/a.ts', '/p/', '/p2/a.ts'],
])('shows %s from the folder %s as %j', (path, folder, shown) => {
  expect(relative_path(path, folder)).toBe(shown);
});

test.each([
  ['windows', ['/a', '\\a', 'C:\\a', 'c:a'], ['a', '']],
  ['linux', ['/a'], ['\\a', 'C:\\a', 'c:a', 'a', '']],
] as const)('on %s tells where a path starts at a root', (system, absolute, relative) => {
  split_paths_as(system);
  expect([...absolute, ...relative].map(is_absolute_path)).toEqual([
    ...absolute.map(() => true),
    ...relative.map(() => false),
  ]);
});

test('keeps its separators when the host names others', () => {
  for (const text of ['', ':', 'a/']) set_path_separators(text);
  expect(base_name('/p/a\\b')).toBe('a\\b');
});
