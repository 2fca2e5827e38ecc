import { type MouseEvent, useCallback, useEffect, useState } from 'react';
import { error_text } from '@/base/errors';
import { base_name, parent_dir } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import type { DirEntry } from '@/bridge/workspace_records';
import { ContextMenu, type MenuItem } from '@/kit/ContextMenu';
import { ErrorLine } from '@/kit/ErrorLine';
import { PanelNote } from '@/kit/PanelNote';
import { WorkspaceStore } from '@/state/workspace_store';
import { FileTreeNode } from './FileTreeNode';
import { commit_name, delete_entry, type NameEdit } from './file_operations';
import { NameBox } from './NameBox';

interface Menu {
  x: number;
  y: number;
  /** Absent for the free area. */
  entry?: DirEntry;
}

function target_folder(entry: DirEntry | undefined, workspace: string): string {
  if (!entry) return workspace;
  return entry.is_dir ? entry.path : parent_dir(entry.path);
}

export function WorkspaceTree({ workspace }: { workspace: string }) {
  const revision = WorkspaceStore((state) => state.treeRev);
  const [entries, set_entries] = useState<DirEntry[] | null>(null);
  const [menu, set_menu] = useState<Menu | null>(null);
  const [edit, set_edit] = useState<NameEdit | null>(null);
  const [error, set_error] = useState<string | null>(null);

  const show_failure = useCallback((failure: unknown) => set_error(error_text(failure)), []);

  useEffect(() => {
    HostApi.listDir(workspace).then((listed) => {
      set_entries(listed);
      set_error(null);
    }, show_failure);
  }, [workspace, revision, show_failure]);

  const open_menu = useCallback((event: MouseEvent, entry?: DirEntry) => {
    event.preventDefault();
    event.stopPropagation();
    set_menu({ x: event.clientX, y: event.clientY, entry });
  }, []);

  function change_edit(next: NameEdit | null) {
    set_edit(next);
    set_error(null);
  }

  function menu_items(entry: DirEntry | undefined): MenuItem[] {
    const folder = target_folder(entry, workspace);
    const items = [
      { label: 'Новый файл', action: () => change_edit({ kind: 'file', folder }) },
      { label: 'Новая папка', action: () => change_edit({ kind: 'folder', folder }) },
    ];
    if (!entry) return items;

    const rename: NameEdit = { kind: 'rename', folder: parent_dir(entry.path), entry };
    return [
      ...items,
      { label: 'Переименовать', action: () => change_edit(rename) },
      { label: 'Удалить', danger: true, action: () => delete_entry(entry).catch(show_failure) },
    ];
  }

  return (
    <>
      <div className="shrink-0 truncate px-4 pb-1.5 font-medium">{base_name(workspace)}</div>

      {edit && (
        <NameBox
          key={JSON.stringify(edit)}
          edit={edit}
          workspace={workspace}
          onCommit={(name) => commit_name(edit, name).then(() => change_edit(null), show_failure)}
          onCancel={() => change_edit(null)}
          onBlur={() => error === null && set_edit(null)}
        />
      )}
      {error !== null && (
        <ErrorLine onClick={() => set_error(null)} className="mx-3 mb-2 cursor-pointer">
          {error}
        </ErrorLine>
      )}

      <div
        role="tree"
        onContextMenu={open_menu}
        className="min-h-0 flex-1 select-none overflow-y-auto px-2 pb-6"
      >
        {entries?.length === 0 && error === null && <PanelNote>Папка пуста</PanelNote>}
        {entries?.map((entry) => (
          <FileTreeNode key={entry.path} entry={entry} depth={0} onMenu={open_menu} />
        ))}
      </div>

      {menu && (
        <ContextMenu
          x={menu.x}
          y={menu.y}
          items={menu_items(menu.entry)}
          onClose={() => set_menu(null)}
        />
      )}
    </>
  );
}
