import {
  is_absolute_path,
  is_within,
  normalize_path,
  without_trailing_separators,
} from '@/base/paths';

/** `path` is already normalised. */
export function lies_in_root(path: string, root: string): boolean {
  return is_within(path, normalize_path(without_trailing_separators(root)));
}

/** The absolute form of a path that a chat model gave. Throws when it leaves the project. */
export function resolve_project_path(root: string, path: string): string {
  const resolved = normalize_path(is_absolute_path(path) ? path : `${root}/${path}`);

  if (!lies_in_root(resolved, root)) throw new Error(`путь вне проекта: ${path}`);
  return resolved;
}
