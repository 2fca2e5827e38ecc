import { useCallback, useEffect, useState } from 'react';
import type { TaskSummary } from '@/bridge/history_records';
import { host_invoke } from '@/bridge/host';
import { use_window_event } from '@/kit/use_window_event';

const refresh_interval_ms = 30_000;

/** The conversations in the history, kept fresh. A failed refresh keeps the older list. */
export function use_tasks(workspace: string | null) {
  const [tasks, set_tasks] = useState<TaskSummary[]>([]);
  const [failed, set_failed] = useState(false);

  const refresh = useCallback(async () => {
    try {
      set_tasks(await host_invoke('history_tasks'));
      set_failed(false);
    } catch {
      set_failed(true);
    }
  }, []);

  use_window_event('focus', refresh);
  useEffect(() => {
    refresh();
    const timer = setInterval(refresh, refresh_interval_ms);
    return () => clearInterval(timer);
  }, [refresh, workspace]);

  return { tasks, failed, refresh };
}
