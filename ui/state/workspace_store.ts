import { create } from 'zustand';
import { error_text, ignore_failure } from '@/base/errors';
import { base_name } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import { type AgentsConfig, default_agents_config } from './agents';
import { SettingsStore } from './settings_store';
import { store_agents_config } from './stored_agents';
import { find_tab, is_dirty, type Reveal, type Tab, tidy_for_save } from './tabs';

export interface WorkspaceFields extends AgentsConfig {
  /** The open folder. */
  workspace: string | null;
  /** Raised to make every view of the files read them again. */
  treeRev: number;
  reveal: Reveal | null;
  /** "settings", or the id of a tab of the left panel. */
  view: string;
  settingsSection: string;
  tabs: Tab[];
  /** The path of the active tab. */
  active: string | null;
  /** The terminal drawer is open. */
  bottomOpen: boolean;
}

interface WorkspaceState extends WorkspaceFields {
  set(patch: Partial<WorkspaceFields>): void;
  /** Never fails: a file that cannot be read opens as a read-only note. */
  openFile(path: string): Promise<void>;
  /** Asks nothing, even about unsaved edits. */
  closeTab(path: string): void;
  updateTab(path: string, content: string): void;
  /** Rejects with the host's error text, leaving the tab dirty. */
  saveTab(path: string): Promise<void>;
  /** Follows a change on disk. Unsaved edits are kept; a file that is gone closes its tab. */
  reloadTab(path: string): Promise<void>;
  /** Stores the agents, the teams and the selection. */
  persist(): Promise<void>;
}

async function read_tab(path: string): Promise<Tab> {
  const holding = (text: string) => ({
    path,
    name: base_name(path),
    content: text,
    original: text,
  });

  try {
    return holding(await HostApi.readFile(path));
  } catch (error) {
    return { ...holding(`// cannot open: ${error_text(error)}`), unreadable: true };
  }
}

export const WorkspaceStore = create<WorkspaceState>()((set, get) => ({
  ...default_agents_config,
  workspace: null,
  treeRev: 0,
  reveal: null,
  view: 'files',
  settingsSection: 'general',
  tabs: [],
  active: null,
  bottomOpen: false,

  set: (patch) => set(patch),

  async openFile(path) {
    const tab = find_tab(get().tabs, path) ?? (await read_tab(path));

    // A second click may have opened the same file while this one was reading it.
    set(({ tabs }) => ({ tabs: find_tab(tabs, path) ? tabs : [...tabs, tab], active: path }));
  },

  closeTab(path) {
    const tabs = get().tabs.filter((tab) => tab.path !== path);
    const last_path = tabs.at(-1)?.path ?? null;
    set(({ active }) => ({ tabs, active: active === path ? last_path : active }));
  },

  updateTab(path, content) {
    if (!find_tab(get().tabs, path)?.unreadable) patch_tab(path, { content });
  },

  async saveTab(path) {
    const tab = find_tab(get().tabs, path);
    if (!tab || tab.unreadable) return;

    const content = SettingsStore.getState().formatOnSave
      ? tidy_for_save(tab.content)
      : tab.content;
    patch_tab(path, { content });

    await HostApi.writeFile(path, content);
    patch_tab(path, { original: content });
  },

  async reloadTab(path) {
    if (!find_tab(get().tabs, path)) return;

    const text = await HostApi.readFile(path).catch(ignore_failure);
    const tab = find_tab(get().tabs, path);
    if (text === undefined || !tab) return get().closeTab(path);

    const content = is_dirty(tab) ? tab.content : text;
    patch_tab(path, { content, original: text, unreadable: false });
  },

  persist: () => store_agents_config(get()),
}));

export function patch_tab(path: string, patch: Partial<Tab>): void {
  WorkspaceStore.setState(({ tabs }) => ({
    tabs: tabs.map((tab) => (tab.path === path ? { ...tab, ...patch } : tab)),
  }));
}

/** Changes with every keystroke, so a view selects only the field of it that it shows. */
export function active_tab(state: WorkspaceFields): Tab | undefined {
  return find_tab(state.tabs, state.active);
}

export function refresh_tree(): void {
  WorkspaceStore.setState(({ treeRev }) => ({ treeRev: treeRev + 1 }));
}

export function toggle_terminal(): void {
  WorkspaceStore.setState(({ bottomOpen }) => ({ bottomOpen: !bottomOpen }));
}
