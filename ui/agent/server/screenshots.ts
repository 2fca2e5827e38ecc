import { host_invoke } from '@/bridge/host';

const screenshot_cache = new Map<string, Promise<string>>();

export function is_data_url(url: string): boolean {
  return url.startsWith('data:');
}

/** The picture as a data URL. The host fetches it, since only the host has the account key. */
export async function fetch_agent_image(url: string): Promise<string> {
  if (is_data_url(url)) return url;

  const request = screenshot_cache.get(url) ?? host_invoke('agent_image', { url });
  screenshot_cache.set(url, request);

  return request.catch((error) => {
    screenshot_cache.delete(url);
    throw error;
  });
}
