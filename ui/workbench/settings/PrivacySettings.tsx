import { useState } from 'react';
import { host_invoke } from '@/bridge/host';
import { HostApi } from '@/bridge/host_api';
import { Button } from '@/kit/Button';
import { show_error } from '@/state/toasts';
import type { PairTranslate } from '@/state/translate';
import { use_pair_translate } from '@/state/translate';
import { SelectRow } from './blocks/field_rows';
import { Outcome } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';

function prune_history(days: number, t: PairTranslate) {
  host_invoke('history_prune', { days }).catch((error) =>
    show_error(error, t('Не удалось удалить старую историю: ', 'Could not prune history: ')),
  );
}

/** Resolves with whether a file was written. */
async function export_history(t: PairTranslate): Promise<boolean> {
  try {
    const history = await host_invoke('history_export');
    return (await HostApi.exportText('zub-code-history.json', history)) !== null;
  } catch (error) {
    show_error(error, t('Не удалось экспортировать историю: ', 'Could not export history: '));
    return false;
  }
}

async function clear_all_data(t: PairTranslate) {
  if (!window.confirm(t('Удалить все данные Zub Zido?', 'Delete all Zub Zido data?'))) return;

  try {
    await host_invoke('clear_all_data');
    window.location.reload();
  } catch (error) {
    show_error(error, t('Не удалось удалить данные: ', 'Could not clear data: '));
  }
}

export function PrivacySettings() {
  const t = use_pair_translate();
  const [exported, set_exported] = useState(false);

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
        <Button onClick={() => export_history(t).then(set_exported)}>
          {t('Экспорт…', 'Export…')}
        </Button>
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
