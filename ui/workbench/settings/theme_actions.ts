import { HostApi } from '@/bridge/host_api';
import type { Settings } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import {
  export_theme_file,
  pick_theme_fields,
  type ThemeFile,
  theme_fields,
  theme_presets,
  validate_theme_file,
} from '@/state/theme_file';
import type { PairTranslate } from '@/state/translate';

export function active_preset(settings: Settings): ThemeFile | undefined {
  return theme_presets.find((preset) =>
    theme_fields.every((field) => preset[field] === settings[field]),
  );
}

export async function apply_preset(preset: ThemeFile): Promise<void> {
  SettingsStore.getState().update(pick_theme_fields(preset));
}

/** Resolves with a line for the user, or null after a cancel. A faulty file changes nothing. */
export async function import_theme(t: PairTranslate): Promise<string | null> {
  const text = await HostApi.importText(['json']);
  if (text === null) return null;

  const verdict = validate_theme_file(text);
  if (!verdict.ok) throw new Error(verdict.errors.join('; '));

  SettingsStore.getState().update(verdict.fields);
  return t(`Тема «${verdict.name}» применена`, `Theme "${verdict.name}" applied`);
}

/** Resolves with a line for the user, or null after a cancel. */
export async function export_theme(t: PairTranslate): Promise<string | null> {
  const text = export_theme_file(SettingsStore.getState());
  const path = await HostApi.exportText('zub-theme.json', text);

  return path && t('Сохранено: ', 'Saved: ') + path;
}
