import { expect, test } from 'vitest';
import { base_name, join_path, parent_dir, rebase_path, relative_path } from './paths';

test.each([
  ['C:\\proj\\src\\a.ts', 'C:\\proj\\src', 'a.ts'],
  ['/home/u/proj/', '/home/u/proj', 'proj'],
  ['/a', '', 'a'],
  ['name', 'name', 'name'],
  ['', '', ''],
])('takes %j apart', (path, parent, name) => {
  expect([parent_dir(path), base_name(path)]).toEqual([parent, name]);
});

test.each([
  ['C:\\proj\\', 'C:\\proj\\a.ts'],
  ['/home/u/proj//', '/home/u/proj/a.ts'],
  ['C:\\proj/src', 'C:\\proj/src/a.ts'],
])('joins a name to %s with its own separator', (folder, joined) => {
  expect(join_path(folder, 'a.ts')).toBe(joined);
});

test.each([
  ['/p/src/a.ts', '/p/lib/a.ts'],
  ['/p/src\\a.ts', '/p/lib\\a.ts'],
  ['/p/src', '/p/lib'],
  ['/p/src2/a.ts', null],
])('moves %s only when it lies under the renamed folder', (path, moved) => {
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
