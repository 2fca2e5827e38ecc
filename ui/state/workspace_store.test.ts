import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { SettingsStore } from './settings_store';
import { WorkspaceStore } from './workspace_store';

const { openFile, closeTab, updateTab, saveTab, reloadTab } = WorkspaceStore.getState();
const state = WorkspaceStore.getState;

async function open_files(...paths: string[]) {
  const host = install_fake_host({ read_file: () => 'old', write_file: () => null });
  await Promise.all(paths.map(openFile));
  return host;
}

test('a double click opens one tab', async () => {
  await open_files('/p/a', '/p/a');

  expect(state().tabs).toEqual([{ path: '/p/a', name: 'a', content: 'old', original: 'old' }]);
});

test('closing the active tab activates the last one, closing another changes nothing', async () => {
  await open_files('/a', '/b', '/c', '/d');
  await openFile('/b');

  closeTab('/a');
  expect(state().active).toBe('/b');

  closeTab('/b');
  expect(state().active).toBe('/d');
});

test('the note of an unreadable file is never written over it', async () => {
  const host = install_fake_host({ read_file: fails('not UTF-8'), write_file: () => null });

  await openFile('/photo.png');
  updateTab('/photo.png', 'typed');
  await saveTab('/photo.png');

  expect(state().tabs[0]?.content).toBe('// cannot open: not UTF-8');
  expect(host.calls('write_file')).toEqual([]);
});

test('text typed while a save is under way stays unsaved', async () => {
  await open_files('/a');
  updateTab('/a', 'first');

  const saving = saveTab('/a');
  updateTab('/a', 'second');
  await saving;

  expect(state().tabs[0]).toMatchObject({ content: 'second', original: 'first' });
});

test('a failed save rejects and leaves the tidied text unsaved', async () => {
  const host = await open_files('/a');
  host.answer({ write_file: fails('disk full') });
  SettingsStore.setState({ formatOnSave: true });
  updateTab('/a', 'one  \r\ntwo\n\n\n');

  await expect(saveTab('/a')).rejects.toBe('disk full');
  expect(state().tabs[0]).toMatchObject({ content: 'one\ntwo\n', original: 'old' });
});

test('reloading follows the disk, keeps edits and closes deleted files', async () => {
  const host = await open_files('/clean', '/dirty', '/gone');
  host.answer({ read_file: ({ path }) => (path === '/gone' ? Promise.reject('missing') : 'new') });
  updateTab('/dirty', 'mine');

  await Promise.all(['/clean', '/dirty', '/gone', '/never-opened'].map(reloadTab));

  expect(state().tabs).toMatchObject([
    { content: 'new', original: 'new' },
    { content: 'mine', original: 'new' },
  ]);
});
