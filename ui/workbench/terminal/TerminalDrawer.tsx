import { ChevronDown, SquareTerminal } from 'lucide-react';
import { base_name } from '@/base/paths';
import { cx } from '@/kit/cx';
import { IconButton } from '@/kit/IconButton';
import { on_demand } from '@/kit/on_demand';
import { use_translate } from '@/state/translate';
import { toggle_terminal, WorkspaceStore } from '@/state/workspace_store';

const TerminalPanel = on_demand(() => import('./TerminalPanel').then((part) => part.TerminalPanel));

/** A sheet over the lower part of the chat. Closing only slides it away; the shell runs on. */
export function TerminalDrawer() {
  const t = use_translate();
  const workspace = WorkspaceStore((state) => state.workspace);
  const open = WorkspaceStore((state) => state.bottomOpen);
  if (!workspace) return null;

  return (
    <section
      id="terminal-drawer"
      aria-label={t('terminal')}
      inert={!open}
      className={cx(
        'absolute inset-x-3 bottom-3 z-20 flex h-[42%] flex-col overflow-clip rounded-2xl border border-line2 bg-bg',
        'shadow-[0_-12px_40px_-10px_rgba(0,0,0,.5)] transition duration-300',
        !open && 'translate-y-[110%] opacity-0',
      )}
    >
      <div className="absolute top-1.5 left-1/2 h-1 w-8 -translate-x-1/2 rounded-full bg-line2" />

      <div className="flex h-10 shrink-0 select-none items-center gap-2 px-4">
        <SquareTerminal size={13} className="shrink-0 text-mute" />
        <span className="text-[12px] text-fg/80">{t('terminal')}</span>
        <span className="min-w-0 flex-1 truncate text-[11px] text-mute">
          · {base_name(workspace)}
        </span>
        <IconButton title="Скрыть терминал" onClick={toggle_terminal}>
          <ChevronDown size={14} />
        </IconButton>
      </div>

      <TerminalPanel cwd={workspace} />
    </section>
  );
}
