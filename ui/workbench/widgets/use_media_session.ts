import { useCallback, useEffect, useState } from 'react';
import { error_text } from '@/base/errors';
import type { MediaCommand, MediaSnapshot } from '@/bridge/connector_records';
import { host_invoke } from '@/bridge/host';

interface MediaSession {
  /** The last one that could be read. Null when nothing plays. */
  snapshot: MediaSnapshot | null;
  error: string | null;
  loading: boolean;
}

export function use_media_session(interval_ms = 2000) {
  const [session, set_session] = useState<MediaSession>({
    snapshot: null,
    error: null,
    loading: true,
  });

  const report = useCallback((error: unknown) => {
    set_session(({ snapshot }) => ({ snapshot, error: error_text(error), loading: false }));
  }, []);

  const refresh = useCallback(() => {
    const show = (snapshot: MediaSnapshot | null) =>
      set_session({ snapshot, error: null, loading: false });
    host_invoke('media_snapshot').then(show, report);
  }, [report]);

  useEffect(() => {
    // The quick panel is hidden nearly all the time, and should cost nothing meanwhile.
    const refresh_if_seen = () => {
      if (!document.hidden) refresh();
    };

    refresh();
    const timer = setInterval(refresh_if_seen, interval_ms);
    document.addEventListener('visibilitychange', refresh_if_seen);
    return () => {
      clearInterval(timer);
      document.removeEventListener('visibilitychange', refresh_if_seen);
    };
  }, [refresh, interval_ms]);

  async function send(cmd: MediaCommand) {
    await host_invoke('media_command', { cmd }).catch(report);
    refresh();
  }

  return { ...session, send, refresh };
}
