import { is_record, is_text } from '@/base/json';
import { default_keybindings, is_keybinding, type Keybinding } from './shortcuts';

export type Theme = 'zub' | 'dark' | 'light' | 'system';
export type Density = 'compact' | 'comfortable' | 'spacious';

export interface McpServerEntry {
  id: string;
  name: string;
  command: string;
  args: string[];
  enabled: boolean;
}

/** The host registers this one by itself at start. */
export const default_quick_hotkey = 'ctrl+alt+space';

export const default_settings = {
  language: 'ru' as 'ru' | 'en',
  startup: 'last' as 'last' | 'welcome' | 'empty',
  lastWorkspace: '',

  theme: 'zub' as Theme,
  accent: 'white',
  uiFont: 'Inter Variable',
  uiSize: 13,
  density: 'comfortable' as Density,

  lineHeight: 1.6,
  edFont: 'JetBrains Mono Variable',
  edSize: 13,
  tabSize: 2,
  wordWrap: false,
  minimap: false,
  lineNumbers: true,
  autosave: 'off' as 'off' | 'afterDelay' | 'onFocusChange',
  formatOnSave: false,
  cursor: 'line' as 'line' | 'block' | 'underline',

  /** Empty means the user's own shell. */
  termShell: '',
  termFont: 'JetBrains Mono Variable',
  termSize: 13,
  termCursor: 'bar' as 'bar' | 'block' | 'underline',
  termBlink: true,

  temperature: 0.7,
  maxTokens: 4096,
  defaultProvider: 'openai',
  /** An agent's id, or "team:" and a team's id. */
  defaultAgent: 'coder',
  teamMode: 'sequential' as 'sequential' | 'parallel',
  autoContext: true,

  confirmCommands: true,
  agentSandbox: 'workspace-write' as 'read-only' | 'workspace-write' | 'danger-full-access',
  agentApproval: 'on-request' as 'untrusted' | 'on-request' | 'never',
  agentMaxSteps: 15,

  keybindings: default_keybindings as Keybinding[],
  /** Zero keeps the history for ever. */
  retentionDays: 0,
  closeAction: 'ask' as 'ask' | 'hide' | 'quit',
  /** Empty switches the hotkey off. */
  quickHotkey: default_quick_hotkey,
  /** Null means the built-in layout. The widgets check the entries themselves. */
  widgetLayout: null as unknown[] | null,

  mcpServers: [] as McpServerEntry[],
  yadiskClientId: '',
  searchProvider: 'ddg' as 'ddg' | 'brave' | 'tavily',
  searchResults: 5,
  fetchMaxChars: 12000,

  agentTools: true,
  maxToolIters: 5,
  webDefault: false,
  chatMode: 'auto',
  chatEffort: 'medium',
};

export type Settings = typeof default_settings;

function is_mcp_server(value: unknown): value is McpServerEntry {
  return (
    is_record(value) &&
    [value.id, value.name, value.command].every(is_text) &&
    Array.isArray(value.args) &&
    value.args.every(is_text)
  );
}

function read_field(name: string, value: unknown, fallback: unknown): unknown {
  if (typeof fallback !== 'object') return typeof value === typeof fallback ? value : fallback;
  if (!Array.isArray(value)) return fallback;

  if (name === 'keybindings') return value.filter(is_keybinding);
  if (name === 'mcpServers') return value.filter(is_mcp_server);
  return value;
}

/**
 * The fields of a stored record. One of the wrong type takes its default; one that this version
 * does not know is kept, so that running an older version loses no newer setting.
 */
export function read_settings(stored: Record<string, unknown>): Partial<Settings> {
  const fields = { ...stored };

  for (const [name, fallback] of Object.entries(default_settings)) {
    if (name in stored) fields[name] = read_field(name, stored[name], fallback);
  }
  return fields;
}
