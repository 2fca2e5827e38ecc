import { TextField } from '@/kit/TextField';
import { use_setting } from '@/state/settings_store';
import { use_pair_translate } from '@/state/translate';
import { SegmentedRow, SelectRow, SliderRow, ToggleRow } from './blocks/field_rows';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';
import { monospaced_fonts } from './fonts';

export function TerminalSettings() {
  const t = use_pair_translate();
  const [shell, change_shell] = use_setting('termShell');
  const shell_title = t('Оболочка', 'Shell');

  return (
    <SettingCard>
      <SettingRow
        title={shell_title}
        description={t(
          'Пусто = системная по умолчанию ($SHELL)',
          'Empty = system default ($SHELL)',
        )}
      >
        <TextField
          mono
          label={shell_title}
          placeholder="/bin/bash"
          value={shell}
          onChange={(event) => change_shell(event.target.value)}
          className="w-56"
        />
      </SettingRow>
      <SelectRow field="termFont" title={t('Шрифт', 'Font')} options={monospaced_fonts} />
      <SliderRow field="termSize" title={t('Размер', 'Size')} min={10} max={20} />
      <SegmentedRow
        field="termCursor"
        title={t('Курсор', 'Cursor')}
        options={[
          ['bar', t('Линия', 'Bar')],
          ['block', t('Блок', 'Block')],
          ['underline', '_'],
        ]}
      />
      <ToggleRow field="termBlink" title={t('Мигание курсора', 'Cursor blink')} />
    </SettingCard>
  );
}
