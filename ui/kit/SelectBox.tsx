import type { ChoiceProps } from './choice';
import { cx } from './cx';
import { input_class } from './input_class';

interface Props<Id extends string> extends ChoiceProps<Id> {
  /** A width class. */
  w?: string;
}

export function SelectBox<Id extends string>({
  value,
  options,
  onChange,
  label,
  w = 'w-56',
}: Props<Id>) {
  return (
    <select
      aria-label={label}
      value={value}
      onChange={(event) => onChange(event.target.value as Id)}
      className={cx(input_class, w)}
    >
      {options.map(([id, text]) => (
        <option key={id} value={id}>
          {text}
        </option>
      ))}
    </select>
  );
}
