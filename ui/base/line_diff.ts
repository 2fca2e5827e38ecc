export interface DiffLine {
  kind: 'ctx' | 'del' | 'add';
  text: string;
}

/** Bounds the table at about 16 MB. */
const max_table_cells = 4_000_000;

const split_lines = (text: string) => (text === '' ? [] : text.split('\n'));

const mark_all = (kind: DiffLine['kind'], lines: string[]): DiffLine[] =>
  lines.map((text) => ({ kind, text }));

/** Gives the length of the longest common subsequence of any two tails of the texts. */
function common_lengths(old_lines: string[], new_lines: string[]) {
  const width = new_lines.length + 1;
  const table = new Uint32Array((old_lines.length + 1) * width);
  const at = (row: number, column: number) => table[row * width + column] ?? 0;

  for (let row = old_lines.length - 1; row >= 0; row--) {
    for (let column = new_lines.length - 1; column >= 0; column--) {
      table[row * width + column] =
        old_lines[row] === new_lines[column]
          ? at(row + 1, column + 1) + 1
          : Math.max(at(row + 1, column), at(row, column + 1));
    }
  }
  return at;
}

/**
 * A minimal diff in which a changed block lists its deletions before its additions.
 * Very long texts come back as wholly replaced: still correct, no longer minimal.
 */
export function line_diff(old_text: string, new_text: string): DiffLine[] {
  const old_lines = split_lines(old_text);
  const new_lines = split_lines(new_text);
  if (old_lines.length * new_lines.length > max_table_cells) {
    return [...mark_all('del', old_lines), ...mark_all('add', new_lines)];
  }

  const common = common_lengths(old_lines, new_lines);
  const diff: DiffLine[] = [];
  let row = 0;
  let column = 0;

  for (;;) {
    const old_line = old_lines[row];
    const new_line = new_lines[column];
    if (old_line === undefined || new_line === undefined) break;

    if (old_line === new_line) {
      diff.push({ kind: 'ctx', text: old_line });
      row++;
      column++;
    } else if (common(row + 1, column) >= common(row, column + 1)) {
      diff.push({ kind: 'del', text: old_line });
      row++;
    } else {
      diff.push({ kind: 'add', text: new_line });
      column++;
    }
  }

  return diff.concat(
    mark_all('del', old_lines.slice(row)),
    mark_all('add', new_lines.slice(column)),
  );
}
