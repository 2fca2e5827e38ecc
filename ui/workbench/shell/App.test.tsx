import { EditorView } from '@codemirror/view';
import { act, render, screen, within } from '@testing-library/react';
import user from '@testing-library/user-event';
import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { open_tabs, tab_paths } from '@tests/support/open_tabs';
import { Profiler } from 'react';
import { beforeAll, beforeEach, expect, test, vi } from 'vitest';
import { fetch_parts_ahead } from '@/kit/on_demand';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { mount_terminal } from '@/workbench/terminal/mount_terminal';
import { App } from './App';

// A terminal needs real layout; the journeys drive the real one.
vi.mock('@/workbench/terminal/mount_terminal', () => ({ mount_terminal: vi.fn(() => () => {}) }));

beforeAll(fetch_parts_ahead);

beforeEach(() => {
  vi.mocked(mount_terminal).mockClear();
});

async function show_app(answers: Answers = {}) {
  const host = install_fake_host({ list_dir: () => [], ...answers });
  await act(async () => render(<App />));
  return host;
}

const palette = () => screen.queryByRole('dialog', { name: 'Палитра команд' });
const left_panel = () => document.getElementById('left-panel');

test.each([
  ['{Control>}k', true],
  ['{Control>}{Alt>}k', true],
  ['{Meta>}{Shift>}P', true],
  ['{Control>}p', false],
  ['k', false],
])('whether %s opens the palette', async (keys, opens) => {
  await show_app();

  await user.keyboard(keys);

  expect(palette() !== null).toBe(opens);
});

test("the user's own binding comes before the built-in keys", async () => {
  await show_app();
  SettingsStore.setState({ keybindings: [{ id: 'search', label: 'search', keys: 'Ctrl+K' }] });

  await user.keyboard('{Control>}k');

  expect(palette()).toBeNull();
  expect(WorkspaceStore.getState().view).toBe('search');
});

test('the palette lists tasks first, narrows as one types and runs the chosen row', async () => {
  await show_app({
    history_tasks: () => [{ workspace: '/w/shop', title: 'Почини', last_ts: 1, count: 1 }],
  });

  await user.keyboard('{Control>}k');
  const first = await screen.findByRole('option', { name: 'Задача: Почини · shop' });
  expect(first).toHaveAttribute('aria-selected', 'true');

  await user.keyboard('щщщ{ArrowDown}{Enter}');
  expect(palette()).toHaveTextContent('Подходящих команд нет');

  await user.keyboard('{Backspace>3/}вид про{ArrowUp}{ArrowDown}{Enter}');
  expect(palette()).toBeNull();
  expect(WorkspaceStore.getState().view).toBe('files');
  expect(left_panel()).not.toHaveAttribute('inert');
});

test('a failed save is reported, and an unsaved tab closes only with consent', async () => {
  open_tabs('/p', 'a.txt*');
  const host = await show_app({ write_file: fails('диск заполнен'), 'dialog.ask': () => false });

  await user.keyboard('{Control>}sw');

  expect(await screen.findByText('Не удалось сохранить файл: диск заполнен')).toBeVisible();
  expect(host.calls('dialog.ask')).toEqual([
    {
      title: 'Несохранённые изменения',
      message: 'Несохранённых вкладок: 1. Правки пропадут. Закрыть?',
    },
  ]);
  expect(tab_paths()).toEqual(['/p/a.txt']);
});

test('opening a file opens the left panel and shows its path below the workspace', async () => {
  await show_app();
  expect(left_panel()).toHaveAttribute('inert');

  await act(async () => open_tabs('/home/p', 'src/a.txt'));

  expect(left_panel()).not.toHaveAttribute('inert');
  expect(localStorage.getItem('zub.ui.explorer')).toBe('1');
  expect(document.getElementById('app-header')?.textContent).toBe('/src/a.txt');
});

test('once the tab is marked as unsaved, a keystroke renders no view at all', async () => {
  open_tabs('/p', 'a.txt');
  install_fake_host({ list_dir: () => [{ name: 'a.txt', path: '/p/a.txt', is_dir: false }] });
  const rendered = vi.fn();
  await act(async () =>
    render(
      <Profiler id="app" onRender={rendered}>
        <App />
      </Profiler>,
    ),
  );
  const editor = EditorView.findFromDOM(document.body);
  const type = (insert: string) => act(() => editor?.dispatch({ changes: { from: 0, insert } }));

  type('1');
  expect(screen.getByLabelText('Не сохранено')).toBeVisible();
  rendered.mockClear();
  type('2');

  expect(WorkspaceStore.getState().tabs[0]?.content).toBe('21saved');
  expect(rendered).not.toHaveBeenCalled();
});

test('the shell outlives the settings view, and a new one starts only on leaving it', async () => {
  open_tabs('/p');
  await show_app();
  const shells = () => vi.mocked(mount_terminal).mock.calls.map(([, , shell]) => shell);

  await user.click(within(screen.getByRole('navigation')).getByTitle('Настройки'));
  act(() => SettingsStore.setState({ termShell: 'z' }));
  act(() => SettingsStore.setState({ termShell: 'zsh' }));
  expect(shells()).toEqual(['']);

  await act(async () => WorkspaceStore.setState({ view: 'files' }));
  expect(shells()).toEqual(['', 'zsh']);
});
