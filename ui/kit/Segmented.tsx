import type { ChoiceProps } from './choice';
import { cx } from './cx';

export function Segmented<Id extends string>({ value, options, onChange, label }: ChoiceProps<Id>) {
  return (
    <fieldset aria-label={label} className="inline-flex rounded-md border border-line2 bg-bg p-0.5">
      {options.map(([id, text]) => (
        <button
          key={id}
          type="button"
          aria-pressed={id === value}
          onClick={() => onChange(id)}
          className={cx(
            'h-7 whitespace-nowrap rounded px-3 text-[12px] transition-colors',
            id === value ? 'bg-panel2 text-fg shadow-sm' : 'text-mute hover:text-fg',
          )}
        >
          {text}
        </button>
      ))}
    </fieldset>
  );
}
