import { ChevronDown } from 'lucide-react';
import { type ReactNode, useRef, useState } from 'react';
import { cx } from '@/kit/cx';
import { use_escape_key, use_window_event } from '@/kit/use_window_event';
import { type PillOption, PillOptions } from './PillOptions';
import { pill_class } from './pill_class';

interface Props {
  id: string;
  value: string;
  options: PillOption[];
  onChange(id: string): void;
  /** The tooltip, the accessible name and the heading of the list. */
  title: string;
  prefix?: ReactNode;
  small?: boolean;
}

export function PillPicker({ id, value, options, onChange, title, prefix, small }: Props) {
  const picker = useRef<HTMLDivElement>(null);
  const pill = useRef<HTMLButtonElement>(null);
  const [anchor, set_anchor] = useState<DOMRect | null>(null);
  const selected = options.find((option) => option.id === value) ?? options[0];

  function close() {
    set_anchor(null);
    pill.current?.focus();
  }

  function pick(option: PillOption) {
    onChange(option.id);
    close();
  }

  use_escape_key(() => anchor && close());
  use_window_event('resize', () => set_anchor(null));
  use_window_event('mousedown', (event) => {
    if (!picker.current?.contains(event.target as Node)) set_anchor(null);
  });

  return (
    <div ref={picker} className="min-w-0">
      <button
        ref={pill}
        id={id}
        type="button"
        title={title}
        aria-label={title}
        aria-haspopup="listbox"
        aria-expanded={anchor !== null}
        onClick={(event) => set_anchor(anchor ? null : event.currentTarget.getBoundingClientRect())}
        className={cx(pill_class, small ? 'h-6 text-[11px]' : 'h-7')}
      >
        {prefix}
        <span className="truncate">{selected?.name}</span>
        <ChevronDown size={11} className="shrink-0 opacity-70" />
      </button>

      {anchor && (
        <PillOptions
          title={title}
          anchor={anchor}
          options={options}
          selected={selected}
          onPick={pick}
        />
      )}
    </div>
  );
}
