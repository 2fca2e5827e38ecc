import { PanelLeft, Settings, SquareTerminal } from 'lucide-react';
import { path_segments, relative_path } from '@/base/paths';
import { DragRegion } from '@/kit/DragRegion';
import { IconButton } from '@/kit/IconButton';
import { open_folder } from '@/state/projects';
import { use_translate } from '@/state/translate';
import { active_tab, toggle_terminal, WorkspaceStore } from '@/state/workspace_store';
import { WindowControls } from '@/workbench/window/WindowControls';
import { show_view } from './actions';
import type { LeftPanelSwitch } from './use_left_panel';

function Breadcrumb() {
  const path = WorkspaceStore((state) => active_tab(state)?.path);
  const workspace = WorkspaceStore((state) => state.workspace);
  if (!path) return null;

  const segments = path_segments(relative_path(path, workspace ?? ''));
  return (
    <div className="pointer-events-none flex min-w-0 gap-1.5 text-[12px] text-mute">
      {segments.map((segment, depth) => (
        <span
          key={segments.slice(0, depth + 1).join('/')}
          className="truncate last:shrink-0 last:text-fg/80"
        >
          <span className="mr-1.5 text-mute/40">/</span>
          {segment}
        </span>
      ))}
    </div>
  );
}

function TerminalButton() {
  const t = use_translate();
  const has_workspace = WorkspaceStore((state) => state.workspace !== null);
  const is_open = WorkspaceStore((state) => state.bottomOpen);

  return (
    <IconButton
      title={has_workspace ? t('terminal') : `${t('terminal')} — сначала откройте папку`}
      active={has_workspace && is_open}
      onClick={has_workspace ? toggle_terminal : open_folder}
    >
      <SquareTerminal size={15} />
    </IconButton>
  );
}

export function Header({
  in_settings,
  left_panel,
}: {
  in_settings: boolean;
  left_panel: LeftPanelSwitch;
}) {
  const t = use_translate();

  return (
    <DragRegion id="app-header" className="flex h-14 shrink-0 items-center gap-2 pl-4">
      {!in_settings && <Breadcrumb />}
      <div className="flex-1" />

      {!in_settings && (
        <>
          <IconButton
            title={t('explorer')}
            active={left_panel.open}
            onClick={() => left_panel.set_open(!left_panel.open)}
          >
            <PanelLeft size={15} />
          </IconButton>
          <TerminalButton />
          <IconButton title={t('settings')} onClick={() => show_view('settings')}>
            <Settings size={15} />
          </IconButton>
        </>
      )}
      <WindowControls className="mx-2" />
    </DragRegion>
  );
}
