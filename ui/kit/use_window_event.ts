import { useEffect, useEffectEvent } from 'react';

/** Listens on the window while the view is mounted, always through the latest `handler`. */
export function use_window_event<Name extends keyof WindowEventMap>(
  name: Name,
  handler: (event: WindowEventMap[Name]) => void,
): void {
  const on_event = useEffectEvent(handler);

  useEffect(() => {
    const listener = (event: WindowEventMap[Name]) => on_event(event);

    window.addEventListener(name, listener);
    return () => window.removeEventListener(name, listener);
  }, [name]);
}

export function use_escape_key(handler: (event: KeyboardEvent) => void): void {
  use_window_event('keydown', (event) => {
    if (event.key === 'Escape') handler(event);
  });
}
