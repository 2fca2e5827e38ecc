import { RefreshCw } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { HostApi } from '@/bridge/host_api';
import type { GitStatusEntry } from '@/bridge/workspace_records';
import { cx } from '@/kit/cx';
import { ErrorLine } from '@/kit/ErrorLine';
import { IconButton } from '@/kit/IconButton';
import { PanelHeader } from '@/kit/PanelHeader';
import { NoWorkspaceNote, PanelNote } from '@/kit/PanelNote';
import { use_request } from '@/kit/use_request';
import { WorkspaceStore } from '@/state/workspace_store';
import { ChangeList, FileDiff } from './ChangeList';

export function GitPanel() {
  const workspace = WorkspaceStore((state) => state.workspace);
  const revision = WorkspaceStore((state) => state.treeRev);
  const { value: entries, error, busy, track } = use_request<GitStatusEntry[]>();

  // A new record at every click, so that choosing the same file again reads its diff again.
  const [selected, set_selected] = useState<{ path: string } | null>(null);

  const refresh = useCallback(() => {
    if (workspace) track(HostApi.gitStatus(workspace));
  }, [workspace, track]);

  useEffect(() => {
    set_selected(null);
    refresh();
  }, [refresh, revision]);

  function body() {
    if (!workspace) return <NoWorkspaceNote />;
    if (error !== null) return <ErrorLine className="mx-3">{error}</ErrorLine>;
    if (!entries) return <PanelNote>Загрузка…</PanelNote>;
    if (entries.length === 0) return <PanelNote>Нет изменений</PanelNote>;

    return (
      <>
        <ChangeList
          workspace={workspace}
          entries={entries}
          selected={selected?.path ?? null}
          onSelect={(path) => set_selected({ path })}
        />
        {selected && <FileDiff workspace={workspace} change={selected} />}
      </>
    );
  }

  return (
    <>
      <PanelHeader
        right={
          <IconButton title="Обновить" onClick={refresh}>
            <RefreshCw size={13} className={cx(busy && 'animate-spin')} />
          </IconButton>
        }
      >
        Система контроля версий
      </PanelHeader>
      {body()}
    </>
  );
}
