import { useCallback, useRef, useState } from 'react';
import { error_text } from '@/base/errors';

interface Outcome<Value> {
  value: Value | null;
  error: string | null;
  busy: boolean;
}

/**
 * The outcome of the newest request handed to `track`; late answers to older ones are dropped.
 * The previous outcome stays while the next is under way.
 */
export function use_request<Value>() {
  const [outcome, set_outcome] = useState<Outcome<Value>>({
    value: null,
    error: null,
    busy: false,
  });
  const newest = useRef<Promise<Value>>(null);

  const track = useCallback(async (request: Promise<Value>) => {
    newest.current = request;
    set_outcome((previous) => ({ ...previous, busy: true }));

    const settled = await request.then(
      (value) => ({ value, error: null }),
      (error) => ({ value: null, error: error_text(error) }),
    );
    if (newest.current === request) set_outcome({ ...settled, busy: false });
  }, []);

  return { ...outcome, track };
}
