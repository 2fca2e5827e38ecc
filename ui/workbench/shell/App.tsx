import { useEffect } from 'react';
import { useShallow } from 'zustand/react/shallow';
import { set_undo_listener, show_changed_file } from '@/agent/review/agent_changes';
import { PatchReviewDialog } from '@/agent/review/PatchReviewDialog';
import { fetch_parts_ahead } from '@/kit/on_demand';
import { ToastView } from '@/kit/ToastView';
import { use_window_event } from '@/kit/use_window_event';
import { SettingsStore } from '@/state/settings_store';
import { apply_theme } from '@/state/theme';
import { WorkspaceStore } from '@/state/workspace_store';
import { SettingsPage } from '@/workbench/settings/SettingsPage';
import { Sidebar } from '@/workbench/sidebar/Sidebar';
import { handle_global_key } from './global_keys';
import { Header } from './Header';
import { LeftPanel } from './LeftPanel';
import { ShellPalette } from './ShellPalette';
import { SplitArea } from './SplitArea';
import { start_workbench } from './start_up';
import { use_left_panel } from './use_left_panel';

set_undo_listener(show_changed_file);

function use_applied_theme() {
  const look = SettingsStore(
    useShallow(({ theme, accent, uiFont, uiSize, density, edFont }) => {
      return { theme, accent, uiFont, uiSize, density, edFont };
    }),
  );

  useEffect(() => apply_theme(look), [look]);
}

/** The workbench of a signed-in user. */
export function App() {
  const in_settings = WorkspaceStore((state) => state.view === 'settings');
  const left_panel = use_left_panel();

  use_applied_theme();
  use_window_event('keydown', handle_global_key);
  useEffect(() => {
    start_workbench();
    // Once the first frame is out, so that the parts it does without never delay it.
    const frame = requestAnimationFrame(() => setTimeout(fetch_parts_ahead));
    return () => cancelAnimationFrame(frame);
  }, []);

  return (
    <div className="flex h-full bg-bg">
      {!in_settings && <Sidebar />}

      <main className="flex min-w-0 flex-1 flex-col">
        <PatchReviewDialog />
        <ToastView />
        <ShellPalette open_left_panel={() => left_panel.set_open(true)} />
        <Header in_settings={in_settings} left_panel={left_panel} />
        {in_settings && <SettingsPage />}

        {/* Hidden, not unmounted, so that a running reply or shell survives the settings. */}
        <div className={in_settings ? 'hidden' : 'flex min-h-0 flex-1 gap-3 px-3 pb-3'}>
          {!in_settings && <LeftPanel open={left_panel.open} />}
          <SplitArea />
        </div>
      </main>
    </div>
  );
}
