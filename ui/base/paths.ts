// Paths are split where the host's system splits them: on Windows at "\" and "/", elsewhere at "/"
// alone, where a "\" is part of a name.
let separators = '/';

/** Takes the host's separators, such as "\\/"; anything else leaves them as they were. */
export function set_path_separators(text: string): void {
  if (/^[/\\]+$/.test(text)) separators = text;
}

const is_separator = (character: string) => character !== '' && separators.includes(character);

function last_separator(path: string): number {
  return Math.max(...[...separators].map((separator) => path.lastIndexOf(separator)));
}

export function path_segments(path: string): string[] {
  let segments = [path];
  for (const separator of separators) segments = segments.flatMap((text) => text.split(separator));
  return segments.filter((segment) => segment !== '');
}

export function base_name(path: string): string {
  return path_segments(path).at(-1) ?? path;
}

export function parent_dir(path: string): string {
  const end = last_separator(path);
  return end < 0 ? path : path.slice(0, end);
}

/** Joins with the separator that the folder already uses; "/" where it uses none or both. */
export function join_path(folder: string, name: string): string {
  const used = [...separators].filter((separator) => folder.includes(separator));
  const separator = used.length === 1 ? used[0] : '/';
  return without_trailing_separators(folder) + separator + name;
}

/** Where `path` ends up when `old_prefix` moves to `new_prefix`; null when it lies elsewhere. */
export function rebase_path(path: string, old_prefix: string, new_prefix: string): string | null {
  if (!path.startsWith(old_prefix)) return null;

  const rest = path.slice(old_prefix.length);
  return rest === '' || is_separator(rest.charAt(0)) ? new_prefix + rest : null;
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
  let end = folder.length;
  while (end > 0 && is_separator(folder.charAt(end - 1))) end--;
  return folder.slice(0, end);
}

/** Starts at a root: a separator or, on the system that splits at "\", a drive letter. */
export function is_absolute_path(path: string): boolean {
  const has_drives = separators.includes('\\');
  return is_separator(path.charAt(0)) || (has_drives && /^[a-z]:/i.test(path));
}
