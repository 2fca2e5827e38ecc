import { useEffect, useEffectEvent } from 'react';

/** Listens on the window while the view is mounted, always through the latest `handler`. */
export function use_window_event<Name extends keyof WindowEventMap>(
  name: Name,
  handler: (event: WindowEventMap[Name]) => void,
  { capture = false } = {},
): void {
  const on_event = useEffectEvent(handler);

  useEffect(() => {
    const listener = (event: WindowEventMap[Name]) => on_event(event);

    window.addEventListener(name, listener, capture);
    return () => window.removeEventListener(name, listener, capture);
  }, [name, capture]);
}

export function use_escape_key(handler: (event: KeyboardEvent) => void): void {
  use_window_event('keydown', (event) => {
    if (event.key === 'Escape') handler(event);
  });
}
