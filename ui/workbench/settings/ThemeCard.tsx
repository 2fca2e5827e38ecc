import { cx } from '@/kit/cx';
import { use_setting } from '@/state/settings_store';
import { accent_palette } from '@/state/theme';
import { use_pair_translate } from '@/state/translate';
import { ChoiceTile } from './blocks/ChoiceTile';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';

const dark_strip = 'border-white/10 bg-[#141416]';

/** A preview keeps its own colours whichever theme is on. */
const themes = [
  {
    id: 'zub',
    ru: 'Zub Dark',
    en: 'Zub Dark',
    page: 'bg-[#141413]',
    strip: 'border-white/10 bg-[#111110]',
  },
  { id: 'dark', ru: 'Графит', en: 'Graphite', page: 'bg-[#0a0a0b]', strip: dark_strip },
  {
    id: 'light',
    ru: 'Светлая',
    en: 'Light',
    page: 'bg-white',
    strip: 'border-black/10 bg-zinc-100',
  },
  {
    id: 'system',
    ru: 'Системная',
    en: 'System',
    page: 'bg-[linear-gradient(90deg,#0a0a0b_50%,#fff_50%)]',
    strip: dark_strip,
  },
] as const;

function ThemePreview({ page, strip }: { page: string; strip: string }) {
  return (
    <span className={cx('flex h-[64px] border-line border-b', page)}>
      <span className={cx('w-1/4 border-r', strip)} />
      <span className="flex flex-1 flex-col justify-center gap-1.5 px-3 *:h-1.5 *:rounded-full">
        <span className="w-3/4 bg-zinc-500/40" />
        <span className="w-1/2 bg-zinc-500/25" />
        <span className="w-1/3 bg-accent/60" />
      </span>
    </span>
  );
}

function AccentSwatches() {
  const [accent, change] = use_setting('accent');

  return Object.entries(accent_palette).map(([id, channels]) => (
    <button
      key={id}
      type="button"
      title={id}
      aria-label={id}
      aria-pressed={id === accent}
      onClick={() => change(id)}
      style={{ background: `rgb(${channels})` }}
      className={cx(
        'size-6 rounded-full border border-line2 transition-transform',
        id === accent ? 'ring-2 ring-fg/70 ring-offset-2 ring-offset-panel' : 'hover:scale-110',
      )}
    />
  ));
}

export function ThemeCard() {
  const t = use_pair_translate();
  const [theme, change] = use_setting('theme');

  return (
    <SettingCard caption={t('Тема', 'Theme')}>
      <div id="theme-tiles" className="grid grid-cols-4 gap-3 py-5">
        {themes.map(({ id, ru, en, page, strip }) => (
          <ChoiceTile key={id} chosen={id === theme} onClick={() => change(id)}>
            <ThemePreview page={page} strip={strip} />
            <span className="block truncate px-3 py-2">{t(ru, en)}</span>
          </ChoiceTile>
        ))}
      </div>

      <SettingRow title={t('Акцентный цвет', 'Accent color')}>
        <AccentSwatches />
      </SettingRow>
    </SettingCard>
  );
}
