import { ask_or_confirm, pick_folder } from '@/bridge/dialogs';
import { HostApi } from '@/bridge/host_api';
import { SettingsStore } from './settings_store';
import { count_unsaved, type Tab } from './tabs';
import { show_error } from './toasts';
import { WorkspaceStore } from './workspace_store';

/** True when none of `tabs` is unsaved or the user agrees to lose the edits. */
export async function confirm_losing_edits(tabs: Tab[], question: string): Promise<boolean> {
  const unsaved = count_unsaved(tabs);
  if (unsaved === 0) return true;

  return ask_or_confirm(
    'Несохранённые изменения',
    `Несохранённых вкладок: ${unsaved}. ${question}`,
  );
}

function confirm_discard_unsaved(): Promise<boolean> {
  const { tabs } = WorkspaceStore.getState();
  return confirm_losing_edits(tabs, 'При смене проекта правки пропадут. Продолжить?');
}

/** False when the user declined or the host refused; nothing has changed then. */
async function change_workspace(path: string, failure_prefix: string): Promise<boolean> {
  if (!(await confirm_discard_unsaved())) return false;

  try {
    await HostApi.setWorkspace(path);
  } catch (error) {
    show_error(error, failure_prefix);
    return false;
  }

  WorkspaceStore.setState({ workspace: path, tabs: [], active: null });
  SettingsStore.getState().update({ lastWorkspace: path });
  return true;
}

/** Lets the user pick a folder and makes it the workspace. Reports its own failures. */
export async function open_folder(): Promise<void> {
  const folder = await pick_folder().catch((error) => {
    show_error(error, 'Не удалось открыть выбор папки: ');
    return null;
  });
  if (folder === null || folder === WorkspaceStore.getState().workspace) return;

  await change_workspace(folder, 'Не удалось открыть папку: ');
}

/** Goes to a project that the user already knows. Reports its own failures. */
export async function switch_project(path: string): Promise<void> {
  const { workspace, view, set } = WorkspaceStore.getState();

  if (path === workspace) {
    if (view === 'settings') set({ view: 'files' });
  } else if (await change_workspace(path, 'Не удалось открыть проект: ')) {
    set({ view: 'files' });
  }
}
