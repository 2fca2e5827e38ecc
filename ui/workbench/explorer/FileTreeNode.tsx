import { ChevronRight, File, Folder, FolderOpen } from 'lucide-react';
import { type MouseEvent, memo, useEffect, useState } from 'react';
import { file_extension } from '@/base/file_names';
import { HostApi } from '@/bridge/host_api';
import type { DirEntry } from '@/bridge/workspace_records';
import { cx } from '@/kit/cx';
import { use_request } from '@/kit/use_request';
import { WorkspaceStore } from '@/state/workspace_store';

const first_indent_px = 10;
const indent_per_level_px = 14;

interface Props {
  entry: DirEntry;
  depth: number;
  onMenu(event: MouseEvent, entry: DirEntry): void;
}

function Row({ entry, depth, onMenu, open, onClick }: Props & { open?: boolean; onClick(): void }) {
  const is_active = WorkspaceStore((state) => state.active === entry.path);
  const FolderIcon = open ? FolderOpen : Folder;
  const Icon = entry.is_dir ? FolderIcon : File;

  return (
    <button
      type="button"
      role="treeitem"
      aria-label={entry.name}
      aria-level={depth + 1}
      aria-expanded={open}
      aria-selected={is_active}
      onClick={onClick}
      onContextMenu={(event) => onMenu(event, entry)}
      style={{ paddingLeft: first_indent_px + indent_per_level_px * depth }}
      className={cx(
        'row flex w-full items-center gap-1.5 rounded-md pr-2.5 text-left text-[0.95em]',
        is_active ? 'bg-hover text-fg' : 'text-fg/75 hover:bg-hover hover:text-fg',
      )}
    >
      <span className="w-[13px] shrink-0 text-mute">
        {entry.is_dir && (
          <ChevronRight size={13} className={cx('transition', open && 'rotate-90')} />
        )}
      </span>
      <Icon size={14} className="shrink-0 text-mute" />
      <span className="min-w-0 flex-1 truncate">{entry.name}</span>
      {!entry.is_dir && (
        <span className="max-w-[30%] truncate font-mono text-[10px] text-mute/60">
          {file_extension(entry.name)}
        </span>
      )}
    </button>
  );
}

function FolderNode(props: Props) {
  const { entry, depth, onMenu } = props;
  const [open, set_open] = useState(depth === 0 && entry.name === 'src');
  const { value: children, track } = use_request<DirEntry[]>();
  const revision = WorkspaceStore((state) => state.treeRev);

  useEffect(() => {
    if (open) track(HostApi.listDir(entry.path));
  }, [open, entry.path, revision, track]);

  return (
    <>
      <Row {...props} open={open} onClick={() => set_open(!open)} />
      {open &&
        children?.map((child) => (
          <FileTreeNode key={child.path} entry={child} depth={depth + 1} onMenu={onMenu} />
        ))}
    </>
  );
}

export const FileTreeNode = memo(function FileTreeNode(props: Props) {
  const { is_dir, path } = props.entry;

  if (is_dir) return <FolderNode {...props} />;
  return <Row {...props} onClick={() => WorkspaceStore.getState().openFile(path)} />;
});
