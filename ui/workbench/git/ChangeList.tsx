import { useEffect } from 'react';
import { join_path } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import type { GitStatusEntry } from '@/bridge/workspace_records';
import { cx } from '@/kit/cx';
import { use_request } from '@/kit/use_request';
import { WorkspaceStore } from '@/state/workspace_store';
import { DiffView } from './DiffView';

const is_deleted = (status: string) => status.includes('D');

function status_mark(status: string) {
  if (status === '??') return { letters: 'U', color: 'text-notice' };
  return { letters: status, color: is_deleted(status) ? 'text-error' : 'text-warning' };
}

interface Props {
  workspace: string;
  entries: GitStatusEntry[];
  selected: string | null;
  onSelect(path: string): void;
}

export function ChangeList({ workspace, entries, selected, onSelect }: Props) {
  const open_file = WorkspaceStore((state) => state.openFile);

  return (
    <ul className="max-h-[40%] shrink-0 overflow-y-auto px-2 pb-2 text-[12px]">
      {entries.map(({ path, status }) => {
        const { letters, color } = status_mark(status);
        return (
          <li
            key={`${status} ${path}`}
            className={cx(
              'flex h-7 rounded-md',
              path === selected ? 'bg-hover text-fg' : 'text-fg/75 hover:bg-hover',
            )}
          >
            <button
              type="button"
              title={path}
              onClick={() => onSelect(path)}
              className="flex min-w-0 flex-1 items-center gap-1 pl-2"
            >
              <span className={cx('w-5 shrink-0 text-left font-mono text-[10px]', color)}>
                {letters}
              </span>
              <span className="truncate">{path}</span>
            </button>

            {!is_deleted(status) && (
              <button
                type="button"
                onClick={() => open_file(join_path(workspace, path))}
                className="px-2 text-[10px] text-mute hover:text-fg"
              >
                открыть
              </button>
            )}
          </li>
        );
      })}
    </ul>
  );
}

export function FileDiff({ workspace, change }: { workspace: string; change: { path: string } }) {
  const { value, error, busy, track } = use_request<string>();

  useEffect(() => {
    track(HostApi.gitDiff(workspace, change.path));
  }, [workspace, change, track]);

  const text = error === null ? value : `Ошибка: ${error}`;
  return (
    <div className="min-h-0 flex-1 overflow-auto border-line border-t">
      {text !== null && !busy && <DiffView text={text} />}
    </div>
  );
}
