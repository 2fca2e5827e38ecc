import { base_name } from '@/base/paths';
import { WorkspaceStore } from '@/state/workspace_store';

/** Puts a workspace with these tabs into the store. The last is active; a "*" marks it unsaved. */
export function open_tabs(workspace: string, ...names: string[]): void {
  const tabs = names.map((name) => {
    const path = `${workspace}/${name.replace(/\*$/, '')}`;
    const content = name.endsWith('*') ? 'edited' : 'saved';
    return { path, name: base_name(path), content, original: 'saved' };
  });

  WorkspaceStore.setState({ workspace, tabs, active: tabs.at(-1)?.path ?? null });
}

export function tab_paths(): string[] {
  return WorkspaceStore.getState().tabs.map((tab) => tab.path);
}
