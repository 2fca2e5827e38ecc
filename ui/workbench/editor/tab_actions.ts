import { confirm_losing_edits } from '@/state/projects';
import type { Tab } from '@/state/tabs';
import { show_error } from '@/state/toasts';
import { active_tab, WorkspaceStore } from '@/state/workspace_store';

/** Reports its own failure. */
export async function save_tab(path: string): Promise<void> {
  try {
    await WorkspaceStore.getState().saveTab(path);
  } catch (error) {
    show_error(error, 'Не удалось сохранить файл: ');
  }
}

export function save_active_tab(): void {
  const { active } = WorkspaceStore.getState();
  if (active) save_tab(active);
}

async function close_tabs(tabs: Tab[]) {
  if (!(await confirm_losing_edits(tabs, 'Правки пропадут. Закрыть?'))) return;

  for (const { path } of tabs) WorkspaceStore.getState().closeTab(path);
}

/** Like the two below, asks before it drops unsaved edits. */
export function close_tab(path: string): void {
  close_tabs(WorkspaceStore.getState().tabs.filter((tab) => tab.path === path));
}

export function close_active_tab(): void {
  const tab = active_tab(WorkspaceStore.getState());
  if (tab) close_tabs([tab]);
}

export function close_all_tabs(): void {
  close_tabs(WorkspaceStore.getState().tabs);
}
