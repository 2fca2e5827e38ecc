import { type MouseEvent, useLayoutEffect, useRef, useState } from 'react';
import { cx } from './cx';
import { use_escape_key, use_window_event } from './use_window_event';

export interface MenuItem {
  /** Distinct within one menu. */
  label: string;
  action(): void;
  danger?: boolean;
}

interface Props {
  x: number;
  y: number;
  items: MenuItem[];
  onClose(): void;
}

export function ContextMenu({ x, y, items, onClose }: Props) {
  const menu = useRef<HTMLDivElement>(null);
  const [height, set_height] = useState(0);

  useLayoutEffect(() => set_height(menu.current?.offsetHeight ?? 0), [items.length]);
  use_escape_key(onClose);
  use_window_event('click', (event) => {
    if (event.target !== menu.current) onClose();
  });

  function choose(event: MouseEvent, item: MenuItem) {
    event.stopPropagation();
    item.action();
    onClose();
  }

  return (
    <div
      ref={menu}
      role="menu"
      className="fixed z-50 min-w-[160px] rounded-md border border-line2 bg-bg py-1 text-[12px] shadow-lg"
      // Near the window's lower edge the menu moves up, so that its last item can be reached.
      style={{ left: x, top: Math.min(y, window.innerHeight - height) }}
    >
      {items.map((item) => (
        <button
          key={item.label}
          type="button"
          role="menuitem"
          onClick={(event) => choose(event, item)}
          className={cx(
            'block w-full px-3 py-1.5 text-left hover:bg-hover',
            item.danger ? 'text-error' : 'text-fg/85',
          )}
        >
          {item.label}
        </button>
      ))}
    </div>
  );
}
