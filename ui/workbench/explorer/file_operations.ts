import { error_text } from '@/base/errors';
import { validate_file_name } from '@/base/file_names';
import { base_name, is_within, join_path, rebase_path } from '@/base/paths';
import { ask, ask_or_confirm } from '@/bridge/dialogs';
import { HostApi } from '@/bridge/host_api';
import type { DirEntry } from '@/bridge/workspace_records';
import { refresh_tree, WorkspaceStore } from '@/state/workspace_store';

/** What the name that the user is typing will be used for. */
export type NameEdit =
  { kind: 'file' | 'folder'; folder: string } | { kind: 'rename'; folder: string; entry: DirEntry };

async function rename(from: string, to: string) {
  if (from === to) return;
  await HostApi.fsRename(from, to);

  const moved = (path: string) => rebase_path(path, from, to) ?? path;
  WorkspaceStore.setState(({ tabs, active }) => ({
    tabs: tabs.map((tab) => ({ ...tab, path: moved(tab.path), name: base_name(moved(tab.path)) })),
    active: active && moved(active),
  }));
}

/** Rejects with the reason when the name is bad or the host refuses. */
export async function commit_name(edit: NameEdit, name: string): Promise<void> {
  const fault = validate_file_name(name);
  if (fault) throw new Error(fault);

  const target = join_path(edit.folder, name.trim());
  if (edit.kind === 'rename') await rename(edit.entry.path, target);
  else await HostApi.fsCreate(target, edit.kind === 'folder');

  if (edit.kind === 'file') WorkspaceStore.getState().openFile(target);
  refresh_tree();
}

const delete_title = 'Удаление';

async function trash_or_erase(path: string) {
  try {
    await HostApi.fsDelete(path, true);
  } catch (error) {
    const question = `Не удалось переместить в корзину (${error_text(error)}). Удалить безвозвратно?`;
    const agreed = await ask(delete_title, question).catch(() => false);
    if (!agreed) throw error;

    await HostApi.fsDelete(path, false);
  }
}

/** Asks first. Rejects with the host's text when the entry is still there afterwards. */
export async function delete_entry({ name, path, is_dir }: DirEntry): Promise<void> {
  const subject = is_dir ? `«${name}» со всем содержимым` : `«${name}»`;
  const question = `Удалить ${subject}? Файлы будут перемещены в корзину.`;
  if (!(await ask_or_confirm(delete_title, question, `Удалить ${name}?`))) return;

  await trash_or_erase(path);

  const { tabs, closeTab } = WorkspaceStore.getState();
  for (const tab of tabs) {
    if (is_within(tab.path, path)) closeTab(tab.path);
  }
  refresh_tree();
}
