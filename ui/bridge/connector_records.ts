export interface WebSearchResult {
  title: string;
  url: string;
  snippet: string;
}

export interface DiskInfo {
  total_space: number;
  used_space: number;
  user: string;
}

export interface DiskItem {
  name: string;
  path: string;
  is_dir: boolean;
  size: number | null;
  modified: string | null;
}

export type MediaCommand = 'play' | 'pause' | 'toggle' | 'next' | 'previous';

export interface MediaCapabilities {
  read_metadata: boolean;
  play: boolean;
  pause: boolean;
  next: boolean;
  previous: boolean;
  seek: boolean;
}

export interface MediaSnapshot {
  adapter: string;
  mock: boolean;
  source_app: string;
  title: string | null;
  artist: string | null;
  album: string | null;
  playing: boolean;
  capabilities: MediaCapabilities;
}
