import { cx } from './cx';

interface Props {
  value: boolean;
  onChange(value: boolean): void;
  /** The accessible name, where no enclosing label gives one. */
  label?: string;
}

export function Toggle({ value, onChange, label }: Props) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={value}
      aria-label={label}
      onClick={() => onChange(!value)}
      className={cx(
        'relative h-[18px] w-8 min-w-[32px] shrink-0 rounded-full transition-colors',
        value ? 'bg-accent' : 'bg-line2 ring-1 ring-line2 ring-inset',
      )}
    >
      <span
        className={cx(
          'absolute top-[2px] size-[14px] rounded-full shadow transition-all',
          value ? 'left-[16px] bg-on-accent' : 'left-[2px] bg-white',
        )}
      />
    </button>
  );
}
