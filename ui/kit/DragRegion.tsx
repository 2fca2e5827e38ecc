import type { ComponentProps, MouseEvent } from 'react';
import { HostWindow } from '@/bridge/host_window';
import { cx } from './cx';

function on_press(event: MouseEvent) {
  const is_on_control = (event.target as Element).closest('button, input, select, a') !== null;
  if (event.button !== 0 || is_on_control) return;

  // The window manager takes the pointer once a drag starts, so no double-click event follows.
  if (event.detail === 2) HostWindow.toggle_maximize();
  else HostWindow.start_dragging();
}

/** Stands in for the system's title bar: drags the window, and maximizes it on a double click. */
export function DragRegion({ className, ...rest }: ComponentProps<'div'>) {
  // biome-ignore lint/a11y/noStaticElementInteractions: the window manager has its own keys for this
  return <div onMouseDown={on_press} className={cx('select-none', className)} {...rest} />;
}
