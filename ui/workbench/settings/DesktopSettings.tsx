import { type SyntheticEvent, useEffect, useState } from 'react';
import { host_invoke } from '@/bridge/host';
import { Button } from '@/kit/Button';
import { TextField } from '@/kit/TextField';
import { SettingsStore } from '@/state/settings_store';
import { SelectRow } from './blocks/field_rows';
import { Outcome } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';
import { SettingRow } from './blocks/SettingRow';
import { use_action } from './blocks/use_action';

interface RowProps {
  track(action: Promise<unknown>): void;
}

function AutostartRow({ track }: RowProps) {
  const [is_on, set_on] = useState<boolean | null>(null);

  useEffect(() => {
    track(host_invoke('autostart_get').then(set_on));
  }, [track]);

  return (
    <SettingRow
      title="Запускать при входе в систему"
      description="По умолчанию выключено; запускается свернутым"
    >
      <input
        type="checkbox"
        aria-label="Автозапуск"
        checked={is_on === true}
        disabled={is_on === null}
        onChange={(event) =>
          track(host_invoke('autostart_set', { on: event.target.checked }).then(set_on))
        }
        className="size-4 accent-accent"
      />
    </SettingRow>
  );
}

/** The setting changes only once the host holds the new hotkey. */
async function apply_hotkey(accel: string): Promise<string> {
  await host_invoke('set_quick_hotkey', { accel });

  const quickHotkey = accel.trim().toLowerCase();
  SettingsStore.getState().update({ quickHotkey });
  return quickHotkey ? 'Хоткей применён' : 'Хоткей отключён';
}

function HotkeyRow({ track }: RowProps) {
  const [accel, set_accel] = useState(SettingsStore.getState().quickHotkey);

  function submit(event: SyntheticEvent) {
    event.preventDefault();
    track(apply_hotkey(accel));
  }

  return (
    <SettingRow
      title="Хоткей Quick Panel"
      description="Например ctrl+alt+space, ctrl+shift+k. Пусто — отключить"
    >
      <form onSubmit={submit} className="flex gap-2">
        <TextField
          mono
          label="Горячая клавиша быстрой панели"
          value={accel}
          onChange={(event) => set_accel(event.target.value)}
          className="w-44"
        />
        <Button type="submit">Применить</Button>
      </form>
    </SettingRow>
  );
}

export function DesktopSettings() {
  const { notice, error, track } = use_action();

  return (
    <SettingCard>
      <SelectRow
        field="closeAction"
        title="При закрытии окна"
        description="Спрашивать, сворачивать в трей или выходить"
        label="Действие при закрытии"
        options={[
          ['ask', 'Спрашивать'],
          ['hide', 'Свернуть в трей'],
          ['quit', 'Выйти'],
        ]}
      />
      <AutostartRow track={track} />
      <HotkeyRow track={track} />
      <Outcome notice={notice} error={error} className="py-3" />
    </SettingCard>
  );
}
