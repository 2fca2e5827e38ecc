import { ChangeSet, type ChangeSpec } from '@codemirror/state';
import { expect, test } from 'vitest';
import { FileText, to_document } from './file_text';

function edit(text: string, ...edits: ChangeSpec[]): string {
  const file = new FileText(text);
  let document = to_document(text);

  for (const one_edit of edits) {
    const changes = ChangeSet.of(one_edit, document.length);
    file.apply(changes, document);
    document = changes.apply(document);
  }
  return file.text;
}

test.each([
  ['a\nb\nc\n', 'a\nb\nX\n'],
  ['a\r\nb\r\nc\r\n', 'a\r\nb\r\nX\r\n'],
  ['\uFEFFa\r\nb\r\nc', '\uFEFFa\r\nb\r\nX'],
  ['a\nb\r\nc\r\nd\n', 'a\nb\r\nX\r\nd\n'],
  ['a\rb\nc', 'a\rb\nX'],
])('changing one character of %j changes no other', (before, after) => {
  expect(edit(before, { from: 4, to: 5, insert: 'X' })).toBe(after);
});

test('a new line ends like the first, even after everything was deleted', () => {
  const text = edit('\uFEFFa\r\nb', { from: 0, to: 3 }, { from: 0, insert: 'x\ny\n' });

  expect(text).toBe('\uFEFFx\r\ny\r\n');
});

test('several cursors can edit and join lines of mixed endings at once', () => {
  const text = edit('a\r\nb\nc\r\nd', [
    { from: 0, insert: '>' },
    { from: 1, to: 2 },
    { from: 6, insert: '\n' },
  ]);

  expect(text).toBe('>ab\nc\r\n\r\nd');
});
