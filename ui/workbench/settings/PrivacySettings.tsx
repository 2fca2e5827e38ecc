import { useState } from 'react';
import { Button } from '@/kit/Button';
import { use_pair_translate } from '@/state/translate';
import { SelectRow } from './blocks/field_rows';
import { Outcome } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';
import { clear_all_data, export_history, prune_history } from './stored_data';

export function PrivacySettings() {
  const t = use_pair_translate();
  const [exported, set_exported] = useState(false);

  // A cancelled dialog leaves the note of an earlier export as it was.
  async function export_to_file() {
    if (await export_history(t)) set_exported(true);
  }

  return (
    <SettingCard>
      <SelectRow
        field="retentionDays"
        title={t('Хранить историю чатов', 'Keep chat history')}
        options={[
          [0, t('Всегда', 'Forever')],
          [30, t('30 дней', '30 days')],
          [7, t('7 дней', '7 days')],
          [1, t('1 день', '1 day')],
        ]}
        onChosen={(days) => prune_history(days, t)}
      />

      <SettingRow
        title={t('Экспорт данных', 'Export data')}
        description={t('История чатов в JSON', 'Chat history as JSON')}
      >
        <Button onClick={export_to_file}>{t('Экспорт…', 'Export…')}</Button>
      </SettingRow>

      <SettingRow
        title={t('Удалить все данные', 'Clear all data')}
        description={t('История, агенты, настройки и ключи', 'History, agents, settings and keys')}
      >
        <Button variant="danger" onClick={() => clear_all_data(t)}>
          {t('Удалить', 'Clear')}
        </Button>
      </SettingRow>

      {exported && <Outcome notice={t('Экспортировано', 'Exported')} className="py-3" />}
    </SettingCard>
  );
}
