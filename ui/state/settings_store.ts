import { create } from 'zustand';
import { is_record } from '@/base/json';
import { default_settings, read_settings, type Settings } from './settings';
import { read_stored, write_stored } from './stored_json';

const store_key = 'settings';

interface SettingsState extends Settings {
  loaded: boolean;
  /** Applies the patch at once, then stores the whole record. */
  update(patch: Partial<Settings>): void;
  /** Never fails: whatever cannot be read leaves the current values in place. */
  load(): Promise<void>;
}

function settings_only(state: object): Record<string, unknown> {
  const { loaded, update, load, ...settings }: Record<string, unknown> = { ...state };
  return settings;
}

export const SettingsStore = create<SettingsState>()((set, get) => ({
  ...default_settings,
  loaded: false,

  update(patch) {
    set(patch);
    write_stored(store_key, settings_only(get()));
  },

  async load() {
    const stored = await read_stored(store_key);
    const settings = is_record(stored) ? read_settings(settings_only(stored)) : {};
    set({ ...settings, loaded: true });
  },
}));

/** One field for a control to show, and the function that stores its change. */
export function use_setting<Field extends keyof Settings>(field: Field) {
  const value = SettingsStore((state): Settings[Field] => state[field]);
  const change = (next: Settings[Field]) => SettingsStore.getState().update({ [field]: next });

  return [value, change] as const;
}
