import { Search } from 'lucide-react';
import { type KeyboardEvent, memo, useState } from 'react';
import { relative_path } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import type { SearchHit } from '@/bridge/workspace_records';
import { ErrorLine } from '@/kit/ErrorLine';
import { PanelHeader } from '@/kit/PanelHeader';
import { NoWorkspaceNote, PanelNote } from '@/kit/PanelNote';
import { use_request } from '@/kit/use_request';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';

const HitList = memo(function HitList({
  hits,
  workspace,
}: {
  hits: SearchHit[];
  workspace: string;
}) {
  return hits.map(({ path, line, text }) => (
    <button
      key={`${path}:${line}`}
      type="button"
      onClick={() => WorkspaceStore.getState().openFile(path)}
      className="block w-full px-4 py-1.5 text-left hover:bg-hover"
    >
      <span className="block truncate text-[11px] text-mute">
        {relative_path(path, workspace)} <span className="opacity-60">· {line}</span>
      </span>
      <span className="block truncate font-mono text-[12px] text-fg/85">{text}</span>
    </button>
  ));
});

export function SearchPanel() {
  const t = use_translate();
  const workspace = WorkspaceStore((state) => state.workspace);
  const [query, set_query] = useState('');
  const { value: hits, error, busy, track } = use_request<SearchHit[]>();

  function search_on_enter({ key }: KeyboardEvent) {
    if (key === 'Enter' && workspace && query.trim()) track(HostApi.search(workspace, query));
  }

  return (
    <>
      <PanelHeader>{t('search')}</PanelHeader>

      <label className="mx-3 mb-2 flex h-8 shrink-0 items-center gap-2 rounded-lg border border-line2 bg-bg px-2.5 focus-within:border-accent/60">
        <Search size={13} className="shrink-0 text-mute" />
        <input
          autoFocus
          spellCheck={false}
          aria-label={t('searchPh')}
          placeholder={t('searchPh')}
          value={query}
          onChange={(event) => set_query(event.target.value)}
          onKeyDown={search_on_enter}
          className="min-w-0 flex-1 bg-transparent outline-none placeholder:text-mute/70"
        />
      </label>

      <div className="min-h-0 flex-1 overflow-y-auto pb-2">
        {!workspace && <NoWorkspaceNote />}
        {error !== null && !busy && <ErrorLine className="mx-3">{error}</ErrorLine>}
        {hits?.length === 0 && <PanelNote>{t('noResults')}</PanelNote>}
        {hits && workspace && <HitList hits={hits} workspace={workspace} />}
      </div>
    </>
  );
}
