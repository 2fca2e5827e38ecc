import { fails } from '@tests/support/fake_host';
import { install_chat_host } from '@tests/support/fake_model';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { apply_agent_write, undo_last_agent_change } from './agent_changes';
import { PatchReviewStore, resolve_patch_review } from './patch_review';

const { signal } = new AbortController();
const write_unasked = (path: string, text: string) => apply_agent_write(path, text, true, signal);

test('undoes change after change, newest first, even when asked all at once', async () => {
  const { host, disk } = install_chat_host({ '/p/a': 'mine' });
  await write_unasked('/p/a', 'first');
  await write_unasked('/p/new', '');
  await write_unasked('/p/a', 'second');
  expect(await write_unasked('/p/a', 'second')).toBe('ok (no changes)');

  const outcomes = await Promise.all(Array.from({ length: 4 }, undo_last_agent_change));

  expect(outcomes).toEqual([
    'reverted /p/a',
    'reverted /p/new',
    'reverted /p/a',
    'nothing to undo',
  ]);
  expect([...disk]).toEqual([['/p/a', 'mine']]);
  expect(host.calls('fs_delete')).toEqual([{ path: '/p/new', toTrash: true }]);
});

test.each([
  ['saved', (disk: Map<string, string>) => disk.set('/p/new', 'edited')],
  ['not yet saved', () => open_tabs('/p', 'new*')],
])("refuses an undo that would take the user's edits, %s", async (_name, edit) => {
  const { disk } = install_chat_host({});
  await write_unasked('/p/new', 'text');
  edit(disk);

  await expect(undo_last_agent_change()).rejects.toThrow('was modified after the agent change');
  expect(disk.has('/p/new')).toBe(true);
  expect(PatchReviewStore.getState().applied).toHaveLength(1);
});

test('of two accepted changes to one file, the second does not wipe out the first', async () => {
  const { disk } = install_chat_host({});
  const writes = ['one', 'two'].map((text) => apply_agent_write('/p/a', text, false, signal));
  await expect.poll(() => PatchReviewStore.getState().pending).toHaveLength(2);

  resolve_patch_review(true);
  resolve_patch_review(true);

  expect(await Promise.allSettled(writes)).toMatchObject([{ value: 'ok' }, { status: 'rejected' }]);
  expect(disk.get('/p/a')).toBe('one');
});

test('a write that failed is not offered for undo', async () => {
  install_chat_host({}).host.answer({ write_file: fails('No space left on device') });

  await expect(write_unasked('/p/a', 'text')).rejects.toBe('No space left on device');
  expect(await undo_last_agent_change()).toBe('nothing to undo');
});
