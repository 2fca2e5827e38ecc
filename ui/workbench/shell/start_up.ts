import { send_page_event } from '@/base/page_events';
import { has_host_bridge, host_invoke } from '@/bridge/host';
import { HostApi } from '@/bridge/host_api';
import { HostWindow } from '@/bridge/host_window';
import { default_quick_hotkey, type Theme } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import { load_agents_config } from '@/state/stored_agents';
import { WorkspaceStore } from '@/state/workspace_store';

type Switches = Record<string, string>;

/** Gives the views that the switches opened time to mount and listen. */
const announce_delay_ms = 600;

function chosen_workspace(switches: Switches): string {
  const { startup, lastWorkspace } = SettingsStore.getState();
  return switches.BRIVEL_WORKSPACE || (startup === 'last' ? lastWorkspace : '');
}

async function restore_workspace(workspace: string) {
  try {
    await HostApi.setWorkspace(workspace);
    WorkspaceStore.setState({ workspace });
    SettingsStore.getState().update({ lastWorkspace: workspace });
  } catch (error) {
    console.warn('workspace not restored:', error);
  }
}

function restore_hotkey() {
  const accel = SettingsStore.getState().quickHotkey;
  if (!has_host_bridge() || accel === default_quick_hotkey) return;

  host_invoke('set_quick_hotkey', { accel }).catch((error) => console.warn('hotkey:', error));
}

async function apply_switches(switches: Switches, workspace: string) {
  const { set, openFile } = WorkspaceStore.getState();

  if (switches.BRIVEL_MAXIMIZE) HostWindow.maximize();
  if (switches.BRIVEL_TERMINAL) set({ bottomOpen: true });
  if (switches.BRIVEL_THEME) SettingsStore.setState({ theme: switches.BRIVEL_THEME as Theme });
  if (switches.BRIVEL_VIEW) {
    set({ view: switches.BRIVEL_VIEW, settingsSection: switches.BRIVEL_SECTION ?? 'general' });
  }
  if (switches.BRIVEL_OPEN && workspace) await openFile(`${workspace}/${switches.BRIVEL_OPEN}`);
  if (switches.BRIVEL_AGENT) set({ selected: switches.BRIVEL_AGENT });
}

/** Restores what was stored, then applies the switches from the environment. Never fails. */
export async function start_workbench(): Promise<void> {
  const config = await load_agents_config();
  await SettingsStore.getState().load();
  WorkspaceStore.setState(config ?? { selected: SettingsStore.getState().defaultAgent });

  const switches = await host_invoke('startup_env').catch(() => ({}));
  const workspace = chosen_workspace(switches);
  if (workspace) await restore_workspace(workspace);

  restore_hotkey();
  await apply_switches(switches, workspace);
  setTimeout(() => send_page_event('brivel-env', switches), announce_delay_ms);
}
