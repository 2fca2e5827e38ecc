import { Check, X } from 'lucide-react';
import { host_invoke } from '@/bridge/host';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { Spinner } from '@/kit/Spinner';
import { selectable_models } from '@/state/catalog';
import { use_pair_translate } from '@/state/translate';
import { NumberRow, SliderRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';
import { use_action } from './blocks/use_action';

const max_result_length = 160;
const largest_token_limit = 2 ** 32 - 1;

/** The host refuses every request whose limit is not a whole number in its range. */
function sendable_token_limit(typed: number): number {
  return Math.min(Math.max(Math.round(typed), 0), largest_token_limit);
}

function ConnectionTest() {
  const t = use_pair_translate();
  const { busy, notice, error, track } = use_action();
  const result = (error ?? notice)?.slice(0, max_result_length);

  return (
    <SettingRow
      title={t('Проверить соединение', 'Test connection')}
      description={result ?? t('Запрос к серверу Zub (/models)', 'Request to Zub server (/models)')}
    >
      <Button
        id="test-zub"
        onClick={() => track(host_invoke('test_zub'))}
        className={cx(notice && 'text-success', error && 'text-error')}
      >
        {busy && <Spinner />}
        {notice && <Check size={13} />}
        {error && <X size={13} />}
        {t('Проверить', 'Test')}
      </Button>
    </SettingRow>
  );
}

export function ModelsSettings() {
  const t = use_pair_translate();
  const with_vision = t('понимает изображения', 'vision');
  const without_vision = t('без поддержки изображений', 'no vision');

  return (
    <>
      <SettingCard caption={t('Модели Zub', 'Zub models')}>
        {selectable_models.map(({ id, name, vision }) => (
          <SettingRow
            key={id}
            title={name}
            description={`${id} · ${vision ? with_vision : without_vision}`}
          >
            <span className="text-[12px] text-mute">Zub</span>
          </SettingRow>
        ))}
        <ConnectionTest />
      </SettingCard>

      <SettingCard caption={t('Генерация', 'Generation')}>
        <SliderRow
          field="temperature"
          title="Температура"
          description={t('Выше — креативнее, ниже — точнее', 'Higher = more creative')}
          min={0}
          max={2}
          step={0.1}
        />
        <NumberRow field="maxTokens" title="Макс. токенов" normalize={sendable_token_limit} />
      </SettingCard>
    </>
  );
}
