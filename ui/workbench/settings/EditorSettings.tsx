import { use_pair_translate } from '@/state/translate';
import { SegmentedRow, SelectRow, SliderRow, ToggleRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';
import { monospaced_fonts } from './fonts';

export function EditorSettings() {
  const t = use_pair_translate();

  return (
    <>
      <SettingCard caption={t('Шрифт', 'Font')}>
        <SelectRow
          field="edFont"
          title={t('Шрифт редактора', 'Editor font')}
          options={monospaced_fonts}
        />
        <SliderRow field="edSize" title={t('Размер', 'Size')} min={10} max={22} />
        <SegmentedRow
          field="cursor"
          title={t('Курсор', 'Cursor style')}
          options={[
            ['line', t('Линия', 'Line')],
            ['block', t('Блок', 'Block')],
            ['underline', t('Подчёркивание', 'Underline')],
          ]}
        />
      </SettingCard>

      <SettingCard caption={t('Отображение', 'Display')}>
        <SegmentedRow
          field="tabSize"
          title={t('Размер табуляции', 'Tab size')}
          options={[2, 4, 8].map((size) => [size, String(size)])}
        />
        <ToggleRow field="wordWrap" title={t('Перенос строк', 'Word wrap')} />
        <ToggleRow field="minimap" title={t('Мини-карта', 'Minimap')} />
        <ToggleRow field="lineNumbers" title={t('Номера строк', 'Line numbers')} />
      </SettingCard>

      <SettingCard caption={t('Сохранение', 'Saving')}>
        <SelectRow
          field="autosave"
          title={t('Автосохранение', 'Autosave')}
          options={[
            ['off', t('Выключено', 'Off')],
            ['afterDelay', t('Через 1 секунду', 'After 1s delay')],
            ['onFocusChange', t('При потере фокуса', 'On focus change')],
          ]}
        />
        <ToggleRow
          field="formatOnSave"
          title={t('Форматировать при сохранении', 'Format on save')}
          description={t(
            'Убирает пробелы в конце строк и добавляет перевод строки в конце',
            'Trims trailing whitespace, ensures final newline',
          )}
        />
      </SettingCard>
    </>
  );
}
