import { ignore_failure } from '@/base/errors';
import type { WebSearchResult } from '@/bridge/connector_records';
import { host_invoke } from '@/bridge/host';
import { HostApi } from '@/bridge/host_api';
import { SettingsStore } from '@/state/settings_store';
import { ConnectorsStore } from './connectors_store';

/** The named secret that holds a provider's API key. */
export function search_key_name(provider: string): string {
  return `search:${provider}`;
}

async function search_key(provider: string): Promise<string> {
  if (provider === 'ddg') return '';
  return (await HostApi.getSecret(search_key_name(provider)).catch(ignore_failure)) ?? '';
}

export async function run_web_search(query: string, count?: number): Promise<WebSearchResult[]> {
  const { searchProvider, searchResults } = SettingsStore.getState();

  return host_invoke('web_search', {
    query,
    provider: searchProvider,
    apiKey: await search_key(searchProvider),
    count: count ?? searchResults,
    searxngUrl: ConnectorsStore.getState().searxngUrl,
  });
}

export function run_fetch_url(url: string): Promise<string> {
  return host_invoke('fetch_url', { url, maxChars: SettingsStore.getState().fetchMaxChars });
}

/** The results as an addition to a system prompt. */
export function search_results_block(query: string, results: WebSearchResult[]): string {
  const [today] = new Date().toISOString().split('T');
  const heading = `Web search results for "${query}" (${today}). Use them, cite sources as [n]:`;
  const entries = results.map(
    ({ title, url, snippet }, index) => `[${index + 1}] ${title}\n${url}\n${snippet}`,
  );

  return `\n\n${heading}\n${entries.join('\n\n')}`;
}
