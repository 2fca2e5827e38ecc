// Rows tied to one field of the settings: each shows the field, stores every change at once, and
// names its control after its title.

import { useState } from 'react';
import type { ChoiceProps } from '@/kit/choice';
import { Segmented } from '@/kit/Segmented';
import { SelectBox } from '@/kit/SelectBox';
import { TextField } from '@/kit/TextField';
import { Toggle } from '@/kit/Toggle';
import type { Settings } from '@/state/settings';
import { use_setting } from '@/state/settings_store';
import { SettingRow } from './SettingRow';
import { SliderField, type SliderRange } from './SliderField';

type FieldOf<Value> = {
  [Field in keyof Settings]: Settings[Field] extends Value ? Field : never;
}[keyof Settings];

interface RowProps<Field> {
  field: Field;
  title: string;
  description?: string;
}

export function ToggleRow({ field, title, description }: RowProps<FieldOf<boolean>>) {
  const [value, change] = use_setting(field);

  return (
    <SettingRow title={title} description={description}>
      <Toggle label={title} value={value} onChange={change} />
    </SettingRow>
  );
}

type SliderRowProps = RowProps<FieldOf<number>> & SliderRange;

export function SliderRow({ field, title, description, ...range }: SliderRowProps) {
  const [value, change] = use_setting(field);

  // Steps of a tenth do not add up exactly in binary.
  const change_rounded = (moved: number) => change(Number(moved.toFixed(1)));

  return (
    <SettingRow title={title} description={description}>
      <SliderField label={title} value={value} onChange={change_rounded} {...range} />
    </SettingRow>
  );
}

interface NumberRowProps extends RowProps<FieldOf<number>>, Partial<SliderRange> {
  /** What to store for the typed number. An empty field counts as zero. */
  normalize(typed: number): number;
}

export function NumberRow({ field, title, description, normalize, ...range }: NumberRowProps) {
  const [value, change] = use_setting(field);

  // Shown until the user leaves, so that a half-typed number is not corrected under the cursor.
  const [typed, set_typed] = useState<string | null>(null);

  function on_type(text: string) {
    set_typed(text);
    change(normalize(Number(text)));
  }

  return (
    <SettingRow title={title} description={description}>
      <TextField
        mono
        type="number"
        label={title}
        value={typed ?? value}
        onChange={(event) => on_type(event.target.value)}
        onBlur={() => set_typed(null)}
        className="w-28"
        {...range}
      />
    </SettingRow>
  );
}

type ChoiceField = FieldOf<string | number>;

interface ChoiceRowProps<Field extends ChoiceField> extends RowProps<Field> {
  options: readonly (readonly [value: NoInfer<Settings[Field]>, label: string])[];
  /** Runs after the choice is stored. */
  onChosen?(value: Settings[Field]): void;
}

/** The kit's controls deal in texts; the field keeps its own type. */
function use_choice<Field extends ChoiceField>(props: ChoiceRowProps<Field>): ChoiceProps<string> {
  const [value, change] = use_setting(props.field);

  function choose(id: string) {
    const option = props.options.find(([offered]) => String(offered) === id);
    if (!option) return;

    change(option[0]);
    props.onChosen?.(option[0]);
  }

  return {
    label: props.title,
    value: String(value),
    options: props.options.map(([offered, label]) => [String(offered), label]),
    onChange: choose,
  };
}

export function SegmentedRow<Field extends ChoiceField>(props: ChoiceRowProps<Field>) {
  const choice = use_choice(props);

  return (
    <SettingRow title={props.title} description={props.description}>
      <Segmented {...choice} />
    </SettingRow>
  );
}

interface SelectRowProps<Field extends ChoiceField> extends ChoiceRowProps<Field> {
  /** The accessible name, where the title would not do. */
  label?: string;
}

export function SelectRow<Field extends ChoiceField>(props: SelectRowProps<Field>) {
  const { value, options, label, onChange } = use_choice(props);

  // A theme file may name any font. A list without it would show its first entry as chosen.
  const is_offered = options.some(([id]) => id === value);

  return (
    <SettingRow title={props.title} description={props.description}>
      <SelectBox
        label={props.label ?? label}
        value={value}
        options={is_offered ? options : [...options, [value, value]]}
        onChange={onChange}
      />
    </SettingRow>
  );
}
