import { Search } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { TextField } from '@/kit/TextField';
import { use_window_event } from '@/kit/use_window_event';
import { use_setting } from '@/state/settings_store';
import {
  chord_parts,
  default_keybindings,
  type Keybinding,
  pressed_chord,
} from '@/state/shortcuts';
import { use_pair_translate, use_translate } from '@/state/translate';
import { Note } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';

/** Which binding waits for its new chord. Meanwhile no key press reaches the rest of the page. */
function use_chord_capture() {
  const [bindings, change] = use_setting('keybindings');
  const [captured_id, capture] = useState<string | null>(null);

  function on_key_down(event: KeyboardEvent) {
    if (captured_id === null) return;
    event.preventDefault();
    event.stopPropagation();

    // A repeat is the Enter that started the capture, still held down.
    const keys = pressed_chord(event);
    if (keys === null || event.repeat) return;

    capture(null);
    if (event.key === 'Escape') return;
    change(
      bindings.map((binding) => (binding.id === captured_id ? { ...binding, keys } : binding)),
    );
  }

  use_window_event('keydown', on_key_down, { capture: true });
  return { captured_id, capture };
}

function KeyCaps({ keys }: { keys: string }) {
  return chord_parts(keys).map((part) => (
    <kbd key={part} className="rounded border border-line2 bg-panel2 px-1.5 font-mono text-[11px]">
      {part}
    </kbd>
  ));
}

interface LineProps {
  binding: Keybinding;
  capturing: boolean;
  onCapture(): void;
}

function BindingLine({ binding, capturing, onCapture }: LineProps) {
  const t = use_pair_translate();
  const label = use_translate()(binding.label);
  const prompt = t('Нажмите клавиши…', 'Press keys…');

  return (
    <div className="flex items-center gap-3 py-2.5">
      <span>{label}</span>
      <span className="flex-1 font-mono text-[11px] text-mute">{binding.id}</span>
      <button
        type="button"
        aria-label={`${label}: ${capturing ? prompt : binding.keys}`}
        onClick={onCapture}
        className={cx(
          'flex h-8 min-w-[120px] items-center justify-end gap-1 rounded-md border px-2.5 text-[12px]',
          capturing ? 'border-accent' : 'border-transparent hover:bg-hover',
        )}
      >
        {capturing ? prompt : <KeyCaps keys={binding.keys} />}
      </button>
    </div>
  );
}

export function KeybindingsSettings() {
  const t = use_pair_translate();
  const translate = use_translate();
  const [bindings, change] = use_setting('keybindings');
  const [filter, set_filter] = useState('');
  const { captured_id, capture } = use_chord_capture();

  const filter_label = t('Поиск команд', 'Search commands');
  const shown = bindings.filter(({ label }) =>
    translate(label).toLowerCase().includes(filter.toLowerCase()),
  );

  return (
    <>
      <div className="relative mb-4 flex items-center gap-2">
        <Search size={13} className="pointer-events-none absolute left-2.5 text-mute" />
        <TextField
          label={filter_label}
          placeholder={filter_label}
          value={filter}
          onChange={(event) => set_filter(event.target.value)}
          onFocus={() => capture(null)}
          className="flex-1 pl-8"
        />
        <Button onClick={() => change(default_keybindings)}>{t('Сбросить', 'Reset')}</Button>
      </div>

      <SettingCard>
        {shown.map((binding) => (
          <BindingLine
            key={binding.id}
            binding={binding}
            capturing={binding.id === captured_id}
            onCapture={() => capture(binding.id)}
          />
        ))}
        {shown.length === 0 && (
          <Note className="py-4">{t('Ничего не найдено', 'Nothing found')}</Note>
        )}
      </SettingCard>
    </>
  );
}
