import { Bot, CircleAlert, Files, GitBranch, LayoutGrid, Search } from 'lucide-react';
import type { ComponentType } from 'react';
import { AgentsEditor } from '@/agent/editor/AgentsEditor';
import { cx } from '@/kit/cx';
import { type Translate, use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { ExplorerPanel } from '@/workbench/explorer/ExplorerPanel';
import { SearchPanel } from '@/workbench/explorer/SearchPanel';
import { GitPanel } from '@/workbench/git/GitPanel';
import { ProblemsPanel } from '@/workbench/problems/ProblemsPanel';
import { WidgetsPanel } from '@/workbench/widgets/WidgetsPanel';
import { show_view } from './actions';

const panel_tabs = (t: Translate) => [
  { id: 'files', label: t('explorer'), Icon: Files },
  { id: 'search', label: t('search'), Icon: Search },
  { id: 'git', label: 'Git', Icon: GitBranch },
  { id: 'problems', label: 'Проблемы', Icon: CircleAlert },
  { id: 'agents', label: t('agents'), Icon: Bot },
  { id: 'widgets', label: 'Виджеты', Icon: LayoutGrid },
];

/** Each is laid out in a column that fills the panel. */
const contents: Record<string, ComponentType> = {
  files: ExplorerPanel,
  search: SearchPanel,
  git: GitPanel,
  problems: ProblemsPanel,
  agents: AgentsEditor,
  widgets: WidgetsPanel,
};

export function LeftPanel({ open }: { open: boolean }) {
  const tabs = panel_tabs(use_translate());
  const view = WorkspaceStore((state) => state.view);
  const workspace = WorkspaceStore((state) => state.workspace);

  const shown = tabs.some((tab) => tab.id === view) ? view : 'files';
  const Content = contents[shown];

  return (
    <aside
      id="left-panel"
      inert={!open}
      className={cx(
        'shrink-0 overflow-clip rounded-2xl border-line bg-panel transition-all duration-200',
        open ? 'w-[272px] border' : '-mr-3 w-0 opacity-0',
      )}
    >
      {/* A width of its own keeps the content from reflowing while the panel slides. */}
      <div className="flex h-full w-[270px] flex-col">
        <div role="tablist" className="flex shrink-0 gap-1 p-2">
          {tabs.map(({ id, label, Icon }) => (
            <button
              key={id}
              type="button"
              role="tab"
              title={label}
              aria-selected={id === shown}
              onClick={() => show_view(id)}
              className={cx(
                'flex h-8 items-center justify-center gap-1.5 rounded-full text-[12px] transition-colors',
                id === shown
                  ? 'min-w-0 flex-1 border border-line2 bg-panel2 px-2 text-fg'
                  : 'w-8 shrink-0 text-mute hover:bg-hover hover:text-fg',
              )}
            >
              <Icon size={13} className="shrink-0" />
              {id === shown && <span className="truncate">{label}</span>}
            </button>
          ))}
        </div>

        {/* Hits and findings of one project mean nothing in the next. */}
        <div key={workspace} role="tabpanel" className="flex min-h-0 flex-1 flex-col">
          {Content && <Content />}
        </div>
      </div>
    </aside>
  );
}
