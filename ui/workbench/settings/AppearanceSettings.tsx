import { use_pair_translate } from '@/state/translate';
import { SegmentedRow, SelectRow, SliderRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';
import { interface_fonts } from './fonts';
import { ThemeCard } from './ThemeCard';
import { ThemeFileCard } from './ThemeFileCard';

export function AppearanceSettings() {
  const t = use_pair_translate();

  return (
    <>
      <ThemeCard />
      <ThemeFileCard />

      <SettingCard caption={t('Интерфейс', 'Interface')}>
        <SelectRow
          field="uiFont"
          title={t('Шрифт интерфейса', 'UI font')}
          options={interface_fonts}
        />
        <SliderRow field="uiSize" title={t('Размер шрифта', 'Font size')} min={11} max={16} />
        <SegmentedRow
          field="density"
          title={t('Плотность', 'Density')}
          options={[
            ['compact', t('Компактно', 'Compact')],
            ['comfortable', t('Обычно', 'Comfortable')],
            ['spacious', t('Просторно', 'Spacious')],
          ]}
        />
        <SliderRow
          field="lineHeight"
          title={t('Межстрочный интервал', 'Line height')}
          description={t('Редактор кода', 'Zido editor')}
          min={1.2}
          max={2}
          step={0.1}
        />
      </SettingCard>
    </>
  );
}
