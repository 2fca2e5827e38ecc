import type { WebSearchResult } from '@/bridge/connector_records';
import type { ToolStep } from '@/tools/model_tool';

export function is_web_address(url: string): boolean {
  return /^https?:\/\//.test(url);
}

export function host_of(url: string): string {
  return URL.canParse(url) ? new URL(url).hostname.replace(/^www\./, '') : '';
}

function pages_of({ hits = [], url }: ToolStep): WebSearchResult[] {
  return url ? [...hits, { title: '', url, snippet: '' }] : hits;
}

/** Every web page that a reply could draw on, once, in the order in which it was met. */
export function collect_sources(steps: ToolStep[], results: WebSearchResult[]): WebSearchResult[] {
  const by_url = new Map<string, WebSearchResult>();

  for (const { title, url, snippet } of [...results, ...steps.flatMap(pages_of)]) {
    if (!is_web_address(url) || by_url.has(url)) continue;
    by_url.set(url, { title: title.trim() || host_of(url), url, snippet });
  }
  return [...by_url.values()];
}
