export interface SliderRange {
  min: number;
  max: number;
  step?: number;
}

interface Props extends SliderRange {
  /** The accessible name. */
  label: string;
  value: number;
  onChange(value: number): void;
}

export function SliderField({ label, value, onChange, min, max, step = 1 }: Props) {
  return (
    <div className="flex items-center gap-3">
      <input
        type="range"
        aria-label={label}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onChange(event.target.valueAsNumber)}
        className="w-36 accent-accent"
      />
      <span className="min-w-8 text-right font-mono text-[12px] text-mute">{value}</span>
    </div>
  );
}
