import { EditorView } from '@codemirror/view';
import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import user from '@testing-library/user-event';
import { install_fake_host } from '@tests/support/fake_host';
import { open_tabs, tab_paths } from '@tests/support/open_tabs';
import { beforeAll, expect, test, vi } from 'vitest';
import { fetch_parts_ahead } from '@/kit/on_demand';
import { SettingsStore } from '@/state/settings_store';
import { is_dirty } from '@/state/tabs';
import { active_tab, patch_tab, WorkspaceStore } from '@/state/workspace_store';
import { EditorPanel } from './EditorPanel';
import { language_for_path } from './languages';

beforeAll(fetch_parts_ahead);

const editor = () => EditorView.findFromDOM(document.body) as EditorView;
const type = (insert: string) => act(() => editor().dispatch({ changes: { from: 0, insert } }));
const shown_tab = () => active_tab(WorkspaceStore.getState());

function show_editor(...tabs: string[]) {
  open_tabs('/p', ...tabs);
  const host = install_fake_host({ write_file: () => null, 'dialog.ask': () => true });

  render(<EditorPanel />);
  return host;
}

test('picks the syntax mode by the exact ending', () => {
  const paths = ['a.jsx', 'a.ts', 'a.json', 'a.py', 'App.TSX', 'a.rs.txt'];
  const modes = paths.map((path) => language_for_path(path)[0]?.language.name);

  expect(modes).toEqual(['typescript', 'typescript', 'json', 'python', undefined, undefined]);
});

test('follows a change on disk, keeping the cursor in its word and the tab clean', async () => {
  const host = show_editor('a.txt');
  editor().dispatch({ selection: { anchor: 2 } });
  host.answer({ read_file: () => '1\r\nsaved\r\n2' });

  await act(() => WorkspaceStore.getState().reloadTab('/p/a.txt'));

  expect(editor().state.doc.toString()).toBe('1\nsaved\n2');
  expect(editor().state.selection.main.head).toBe(4);
  expect(WorkspaceStore.getState().tabs.some(is_dirty)).toBe(false);
});

test('the note of an unreadable file is read-only', () => {
  show_editor('a.png');

  act(() => patch_tab('/p/a.png', { unreadable: true }));

  expect(editor().state.readOnly).toBe(true);
});

test('rejecting a change in the comparison brings the saved text back', async () => {
  show_editor('a.txt*');

  await user.click(screen.getByTitle('Сравнить с сохранённым'));
  await user.click(screen.getByText('Отклонить'));

  expect(shown_tab()?.content).toBe('saved');
});

test.each([
  [2, 2, 5],
  [99, 99, 7],
  [0, 0, 0],
])('a jump to %i:%i lands inside the text', (line, col, position) => {
  show_editor('a.txt', 'b.txt');
  patch_tab('/p/a.txt', { content: 'one\ntwo' });

  act(() =>
    WorkspaceStore.setState({ active: '/p/a.txt', reveal: { path: '/p/a.txt', line, col, n: 1 } }),
  );

  expect(editor().state.selection.main.head).toBe(position);
});

test('autosave writes once, a second after the last edit, even after a switch of tabs', () => {
  vi.useFakeTimers();
  SettingsStore.setState({ autosave: 'afterDelay' });
  const host = show_editor('clean.txt', 'a.txt');

  type('1');
  vi.advanceTimersByTime(900);
  type('2');
  fireEvent.click(screen.getByText('clean.txt'));
  vi.advanceTimersByTime(999);
  expect(host.calls('write_file')).toEqual([]);

  vi.advanceTimersByTime(1);
  expect(host.calls('write_file')).toEqual([{ path: '/p/a.txt', content: '21saved' }]);
});

test('autosave on losing the focus writes only an edited tab', () => {
  SettingsStore.setState({ autosave: 'onFocusChange' });
  const host = show_editor('a.txt');

  fireEvent.blur(editor().contentDOM);
  type('1');
  fireEvent.blur(editor().contentDOM);

  expect(host.calls('write_file')).toEqual([{ path: '/p/a.txt', content: '1saved' }]);
});

test('a clean tab closes at once; closing all asks once about the unsaved ones', async () => {
  const host = show_editor('a*', 'b*', 'c', 'd');

  await user.click(screen.getByLabelText('Закрыть вкладку: c'));
  expect(tab_paths()).toEqual(['/p/a', '/p/b', '/p/d']);
  await user.click(screen.getByTitle('Закрыть вкладку'));

  await waitFor(() => expect(tab_paths()).toEqual([]));
  expect(host.calls('dialog.ask')).toMatchObject([{ message: expect.stringContaining(': 2.') }]);
});
