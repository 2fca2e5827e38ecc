import { useState } from 'react';
import type { WebSearchResult } from '@/bridge/connector_records';
import { host_of } from '@/chat/history/sources';
import { Button } from '@/kit/Button';

const shown_at_first = 4;

export function SourcesList({ hits }: { hits: WebSearchResult[] }) {
  const [shows_all, set_shows_all] = useState(false);
  if (hits.length === 0) return null;

  const shown = shows_all ? hits : hits.slice(0, shown_at_first);
  const hidden_count = hits.length - shown.length;

  return (
    <section className="grid grid-cols-2 gap-1.5 pt-1">
      <h3 className="col-span-2 text-[11px] text-mute">Источники</h3>

      {shown.map(({ title, url, snippet }) => (
        <a
          key={url}
          href={url}
          title={snippet || url}
          target="_blank"
          rel="noreferrer"
          className="rounded-lg border border-line px-3 py-2 transition-colors hover:bg-hover"
        >
          <span className="block truncate text-[11px] text-mute">{host_of(url)}</span>
          <span className="block truncate text-[12px]">{title}</span>
        </a>
      ))}

      {hidden_count > 0 && (
        <Button size="small" className="col-span-2 text-mute" onClick={() => set_shows_all(true)}>
          Ещё {hidden_count}
        </Button>
      )}
    </section>
  );
}
