import { use_pair_translate } from '@/state/translate';
import { SegmentedRow, SelectRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';

export function GeneralSettings() {
  const t = use_pair_translate();

  return (
    <SettingCard>
      <SegmentedRow
        field="language"
        title={t('Язык интерфейса', 'Display language')}
        description={t('Применяется сразу', 'Applies immediately')}
        options={[
          ['ru', 'Русский'],
          ['en', 'English'],
        ]}
      />
      <SelectRow
        field="startup"
        title={t('При запуске', 'On startup')}
        description={t('Что открывать при старте Zub Zido', 'What to open when Zub Zido starts')}
        options={[
          ['last', t('Последний проект', 'Last project')],
          ['welcome', t('Экран приветствия', 'Welcome screen')],
          ['empty', t('Пустое окно', 'Empty window')],
        ]}
      />
    </SettingCard>
  );
}
