export interface DirEntry {
  name: string;
  path: string;
  is_dir: boolean;
}

export interface SearchHit {
  path: string;
  /** Counted from 1. */
  line: number;
  text: string;
}

export interface GitStatusEntry {
  /** Relative to the workspace. */
  path: string;
  /** Git's two status letters, trimmed; "??" for an untracked file. */
  status: string;
}

export type DiagTool = 'tsc' | 'eslint';

export interface DiagResult {
  code: number;
  /** Standard output followed by standard error. */
  out: string;
}

export interface SkillInfo {
  name: string;
  description: string;
  path: string;
  source: 'workspace' | 'user';
}
