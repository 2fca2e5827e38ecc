import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test, vi } from 'vitest';
import { open_folder, switch_project } from './projects';
import { SettingsStore } from './settings_store';
import { ToastStore } from './toasts';
import { WorkspaceStore } from './workspace_store';

const edited = {
  workspace: '/old',
  active: '/old/a',
  tabs: [{ path: '/old/a', name: 'a', content: 'edited', original: '' }],
};

function start_with_edits(answers: Answers = {}) {
  WorkspaceStore.setState(edited);
  return install_fake_host({
    'dialog.pick_folder': () => '/new',
    'dialog.ask': () => true,
    set_workspace: ({ path }) => path,
    ...answers,
  });
}

test('opening a folder asks about unsaved edits, drops the tabs and is remembered', async () => {
  const host = start_with_edits();

  await open_folder();

  expect(host.calls('dialog.ask')[0]?.message).toContain('Несохранённых вкладок: 1.');
  expect(WorkspaceStore.getState()).toMatchObject({ workspace: '/new', tabs: [], active: null });
  expect(SettingsStore.getState().lastWorkspace).toBe('/new');
});

test.each<[string, Answers, string[]]>([
  ['the picker is cancelled', { 'dialog.pick_folder': () => null }, []],
  ['the open folder is picked', { 'dialog.pick_folder': () => '/old' }, []],
  ['the user keeps the edits', { 'dialog.ask': () => false }, []],
  ['the fallback question is declined', { 'dialog.ask': fails('no dialogs') }, []],
  [
    'the host refuses',
    { set_workspace: fails('нет папки') },
    ['Не удалось открыть папку: нет папки'],
  ],
])('nothing is lost when %s', async (_, answers, toasts) => {
  vi.spyOn(window, 'confirm').mockReturnValue(false);
  start_with_edits(answers);

  await open_folder();

  expect(WorkspaceStore.getState()).toMatchObject(edited);
  expect(ToastStore.getState().items.map((toast) => toast.text)).toEqual(toasts);
});

test('switching to the open project only leaves the settings', async () => {
  const host = start_with_edits();
  WorkspaceStore.setState({ view: 'settings' });

  await switch_project('/old');

  expect(WorkspaceStore.getState()).toMatchObject({ ...edited, view: 'files' });
  expect(host.calls('dialog.ask')).toEqual([]);
});
