const separator = /[/\\]/;
const trailing_separators = /[/\\]+$/;

export function path_segments(path: string): string[] {
  return path.split(separator).filter((segment) => segment !== '');
}

export function base_name(path: string): string {
  return path_segments(path).at(-1) ?? path;
}

export function parent_dir(path: string): string {
  return path.replace(/[/\\][^/\\]*$/, '');
}

/** Joins with the separator that the folder already uses. */
export function join_path(folder: string, name: string): string {
  const uses_backslashes = folder.includes('\\') && !folder.includes('/');
  return without_trailing_separators(folder) + (uses_backslashes ? '\\' : '/') + name;
}

/** Where `path` ends up when `old_prefix` moves to `new_prefix`; null when it lies elsewhere. */
export function rebase_path(path: string, old_prefix: string, new_prefix: string): string | null {
  if (!path.startsWith(old_prefix)) return null;

  const rest = path.slice(old_prefix.length);
  return rest === '' || separator.test(rest.charAt(0)) ? new_prefix + rest : null;
}

export function is_within(path: string, folder: string): boolean {
  return rebase_path(path, folder, '') !== null;
}

/** The part of `path` below `folder`; a path that lies elsewhere stays whole. */
export function relative_path(path: string, folder: string): string {
  return rebase_path(path, without_trailing_separators(folder), '')?.slice(1) ?? path;
}

/** Resolves "." and ".." by the text alone, and joins with "/". Links are the host's concern. */
export function normalize_path(path: string): string {
  const kept: string[] = [];

  for (const segment of path_segments(path)) {
    if (segment === '..') kept.pop();
    else if (segment !== '.') kept.push(segment);
  }
  return (path.startsWith('/') ? '/' : '') + kept.join('/');
}

export function without_trailing_separators(folder: string): string {
  return folder.replace(trailing_separators, '');
}

export function is_absolute_path(path: string): boolean {
  return /^(\/|[a-z]:)/i.test(path);
}
