import { Check } from 'lucide-react';
import type { KeyboardEvent } from 'react';

export interface PillOption {
  id: string;
  name: string;
  desc?: string;
  disabled?: boolean;
}

interface Props {
  title: string;
  /** The pill above which the list opens. */
  anchor: DOMRect;
  options: PillOption[];
  selected?: PillOption;
  onPick(option: PillOption): void;
}

const width = 248;
const gap = 8;

const arrow_steps = new Map([
  ['ArrowUp', -1],
  ['ArrowDown', 1],
]);

function move_focus(event: KeyboardEvent<HTMLElement>) {
  const step = arrow_steps.get(event.key);
  if (!step) return;

  const buttons = [...event.currentTarget.querySelectorAll<HTMLElement>('button:enabled')];
  const current = buttons.indexOf(event.target as HTMLElement);
  buttons.at((current + step) % buttons.length)?.focus();
  event.preventDefault();
}

export function PillOptions({ title, anchor, options, selected, onPick }: Props) {
  // Fixed to the window, because a narrow chat pane would cut the list off.
  const place = {
    width,
    left: Math.min(anchor.left, window.innerWidth - width - gap),
    bottom: window.innerHeight - anchor.top + gap,
    maxHeight: anchor.top - 2 * gap,
  };

  return (
    <div
      role="listbox"
      aria-label={title}
      tabIndex={-1}
      onKeyDown={move_focus}
      style={place}
      className="fixed z-40 overflow-y-auto rounded-lg border border-line2 bg-bg p-1.5 shadow-xl"
    >
      <p className="px-2.5 py-1.5 text-[10px] text-mute uppercase tracking-[0.08em]">{title}</p>

      {options.map((option, index) => (
        <button
          key={index}
          type="button"
          role="option"
          aria-selected={option === selected}
          autoFocus={option === selected}
          disabled={option.disabled}
          onClick={() => onPick(option)}
          className="flex w-full items-center gap-2 rounded-[10px] px-2.5 py-1.5 text-left text-[12.5px] outline-none focus-visible:bg-hover enabled:hover:bg-hover disabled:opacity-40"
        >
          <span className="min-w-0 flex-1">
            <span className="block truncate">{option.name}</span>
            {option.desc && <span className="block text-[11px] text-mute">{option.desc}</span>}
          </span>
          {option === selected && <Check size={13} className="shrink-0" />}
        </button>
      ))}
    </div>
  );
}
