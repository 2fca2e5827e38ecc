import type { Options } from '@/kit/choice';
import { use_pair_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { SegmentedRow, SelectRow, ToggleRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';

function select_in_chat(selected: string) {
  const { set, persist } = WorkspaceStore.getState();

  set({ selected });
  persist();
}

export function AgentsSettings() {
  const t = use_pair_translate();
  const agents = WorkspaceStore((state) => state.agents);
  const teams = WorkspaceStore((state) => state.teams);

  const agent_options: Options = agents.map(({ id, name }) => [id, name]);
  const team_options: Options = teams.map(({ id, name }) => [`team:${id}`, name]);

  return (
    <SettingCard>
      <SelectRow
        field="defaultAgent"
        title={t('Агент по умолчанию', 'Default agent')}
        options={[...agent_options, ...team_options]}
        onChosen={select_in_chat}
      />
      <SegmentedRow
        field="teamMode"
        title={t('Режим команды', 'Team behavior')}
        description={t(
          'По очереди: каждый агент видит ответы предыдущих',
          'Sequential: each agent sees previous replies',
        )}
        options={[
          ['sequential', t('По очереди', 'Sequential')],
          ['parallel', t('Параллельно', 'Parallel')],
        ]}
      />
      <ToggleRow
        field="autoContext"
        title={t('Контекст открытого файла', 'Include open file')}
        description={t(
          'Автоматически добавлять текущий файл в запрос',
          'Attach the active file to every request',
        )}
      />
      <ToggleRow
        field="confirmCommands"
        title={t('Подтверждать команды', 'Confirm before commands')}
        description={t(
          'Спрашивать перед действиями Zub Agent и терминала',
          'Ask before Zub Agent or terminal actions',
        )}
      />
    </SettingCard>
  );
}
