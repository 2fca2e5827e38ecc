import { default_model_id } from '@/state/catalog';
import { default_settings } from '@/state/settings';
import { use_pair_translate } from '@/state/translate';
import { NumberRow, SelectRow } from './blocks/field_rows';
import { Note } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';

const step_range = { min: 1, max: 50 };

function within_step_range(typed: number): number {
  if (typed === 0) return default_settings.agentMaxSteps;
  return Math.min(Math.max(typed, step_range.min), step_range.max);
}

export function LocalAgentSettings() {
  const t = use_pair_translate();

  return (
    <>
      <SettingCard>
        <SettingRow title={t('Модель', 'Model')} description={`Zub Server · ${default_model_id}`}>
          <span className="font-mono text-[12px]">{default_model_id}</span>
        </SettingRow>
        <SelectRow
          field="agentSandbox"
          title={t('Песочница', 'Sandbox mode')}
          description={t(
            'Что агенту разрешено делать с файлами и командами',
            'read-only — read only; workspace-write — writes and commands inside the project',
          )}
          options={[
            ['read-only', t('Только чтение', 'Read only')],
            ['workspace-write', t('Запись в проекте', 'Workspace write')],
            ['danger-full-access', t('Полный доступ (опасно)', 'Full access (danger)')],
          ]}
        />
        <SelectRow
          field="agentApproval"
          title={t('Режим подтверждений', 'Approval mode')}
          description={t(
            'Когда агент спрашивает разрешение',
            'untrusted — ask for writes and commands; on-request — commands only; never — never ask',
          )}
          options={[
            ['untrusted', t('Запись и команды', 'Writes and commands')],
            ['on-request', t('Только команды', 'Commands only')],
            ['never', t('Никогда', 'Never')],
          ]}
        />
        <NumberRow
          field="agentMaxSteps"
          title={t('Макс. шагов', 'Max steps')}
          normalize={within_step_range}
          {...step_range}
        />
      </SettingCard>

      <Note>
        {t('Запуск: напишите в чате', 'Usage: type in chat')}{' '}
        <code className="rounded bg-hover px-1.5 py-0.5 font-mono text-fg">{`/agent <${t('задача', 'task')}>`}</code>
      </Note>
    </>
  );
}
