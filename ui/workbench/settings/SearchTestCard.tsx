import { Search } from 'lucide-react';
import { type SyntheticEvent, useEffect, useState } from 'react';
import { listen_page_event } from '@/base/page_events';
import type { WebSearchResult } from '@/bridge/connector_records';
import { Button } from '@/kit/Button';
import { Spinner } from '@/kit/Spinner';
import { TextField } from '@/kit/TextField';
import { use_request } from '@/kit/use_request';
import { use_pair_translate } from '@/state/translate';
import { run_web_search } from '@/tools/web';
import { Note, Outcome } from './blocks/notes';
import { SettingCard } from './blocks/SettingCard';

const sample_query = 'WebKitGTK 2 release notes';
const result_count = 5;

function Results({ results }: { results: WebSearchResult[] }) {
  const t = use_pair_translate();
  if (results.length === 0) return <Note>{t('Ничего не найдено', 'No results')}</Note>;

  const numbered = results.map((result, index) => ({ ...result, number: index + 1 }));
  return (
    <ol className="flex flex-col gap-3">
      {numbered.map(({ number, title, url, snippet }) => (
        <li key={number} className="flex items-baseline gap-3">
          <span className="font-mono text-[11px] text-mute">{number}</span>
          <div className="min-w-0">
            <div className="truncate">{title}</div>
            <div className="truncate text-[11px] text-mute">{url}</div>
            <div className="line-clamp-2 text-[12px] text-fg/70">{snippet}</div>
          </div>
        </li>
      ))}
    </ol>
  );
}

export function SearchTestCard() {
  const t = use_pair_translate();
  const [query, set_query] = useState(sample_query);
  const { value: results, error, busy, track } = use_request<WebSearchResult[]>();

  useEffect(() => {
    return listen_page_event('brivel-env', ({ BRIVEL_WEBTEST: asked }) => {
      if (!asked) return;

      set_query(asked);
      track(run_web_search(asked, result_count));
    });
  }, [track]);

  function submit(event: SyntheticEvent) {
    event.preventDefault();
    track(run_web_search(query, result_count));
  }

  return (
    <SettingCard caption={t('Проверка', 'Test')}>
      <div className="flex flex-col gap-4 py-4">
        <form onSubmit={submit} className="flex gap-2">
          <TextField
            label={t('Поисковый запрос', 'Search query')}
            value={query}
            onChange={(event) => set_query(event.target.value)}
            className="flex-1"
          />
          <Button type="submit">
            {busy ? <Spinner /> : <Search size={13} />}
            {t('Найти', 'Search')}
          </Button>
        </form>

        {!busy && <Outcome error={error} />}
        {!busy && results && <Results results={results} />}
      </div>
    </SettingCard>
  );
}
