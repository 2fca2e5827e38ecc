import { Button } from '@/kit/Button';
import { ErrorLine } from '@/kit/ErrorLine';
import { SettingsStore } from '@/state/settings_store';
import { accent_palette, is_accent } from '@/state/theme';
import { type ThemeFile, theme_presets } from '@/state/theme_file';
import { use_pair_translate } from '@/state/translate';
import { ChoiceTile } from './blocks/ChoiceTile';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';
import { use_action } from './blocks/use_action';
import { active_preset, apply_preset, export_theme, import_theme } from './theme_actions';

function PresetTile({ preset, onClick }: { preset: ThemeFile; onClick(): void }) {
  const is_active = SettingsStore((settings) => active_preset(settings) === preset);
  const { name, theme, density, accent } = preset;

  return (
    <ChoiceTile data-preset={name} chosen={is_active} onClick={onClick} className="px-3 py-2">
      <span className="flex items-center gap-1.5">
        <span
          className="size-2.5 shrink-0 rounded-full border border-line2"
          style={{ background: is_accent(accent) ? `rgb(${accent_palette[accent]})` : undefined }}
        />
        <span className="truncate">{name}</span>
      </span>
      <span className="block truncate text-[11px] text-mute">
        {theme} · {density}
      </span>
    </ChoiceTile>
  );
}

export function ThemeFileCard() {
  const t = use_pair_translate();
  const { notice, error, track } = use_action();

  const hint = t(
    'JSON-файл с проверкой формата (format: zub-theme, version: 1)',
    'Validated JSON (format: zub-theme, version: 1)',
  );

  return (
    <SettingCard caption={t('Пресеты и файл темы', 'Presets & theme file')}>
      <div id="theme-presets" className="grid grid-cols-4 gap-2 py-5">
        {theme_presets.map((preset) => (
          <PresetTile
            key={preset.name}
            preset={preset}
            onClick={() => track(apply_preset(preset))}
          />
        ))}
      </div>

      <div>
        {/* A failure is told by the red line below alone. */}
        <SettingRow title={t('Импорт / экспорт', 'Import / export')} description={notice ?? hint}>
          <Button id="theme-import" onClick={() => track(import_theme(t))}>
            {t('Импорт…', 'Import…')}
          </Button>
          <Button id="theme-export" onClick={() => track(export_theme(t))}>
            {t('Экспорт…', 'Export…')}
          </Button>
        </SettingRow>
        {error && (
          <ErrorLine id="theme-error" className="mb-4">
            {error}
          </ErrorLine>
        )}
      </div>
    </SettingCard>
  );
}
