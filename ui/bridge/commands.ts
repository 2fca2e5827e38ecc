import type { AccountInfo } from './account_records';
import type {
  AgentReq,
  AgentRunResult,
  ChatReq,
  ChatTurnResult,
  CompleteReq,
  CompletionMessage,
  TurnReq,
} from './chat_records';
import type {
  DiskInfo,
  DiskItem,
  MediaCommand,
  MediaSnapshot,
  WebSearchResult,
} from './connector_records';
import type { Msg, TaskSummary } from './history_records';
import type {
  DiagResult,
  DiagTool,
  DirEntry,
  GitStatusEntry,
  SearchHit,
  SkillInfo,
} from './workspace_records';

interface Command<Args, Result = null> {
  args: Args;
  result: Result;
}

type None = undefined;

/** Every command of the host's table. `unknown` marks outside data that the host passes on unread. */
export interface Commands {
  // Store and secrets
  kv_get: Command<{ key: string }, string | null>;
  kv_set: Command<{ key: string; value: string }>;
  history_load: Command<{ workspace: string }, Msg[]>;
  history_add: Command<{ workspace: string; msg: Msg }>;
  history_tasks: Command<None, TaskSummary[]>;
  history_prune: Command<{ days: number }>;
  history_clear: Command<{ workspace: string }>;
  history_export: Command<None, string>;
  clear_all_data: Command<None>;
  get_secret: Command<{ key: string }, string | null>;
  set_secret: Command<{ key: string; value: string }>;
  account_key_storage: Command<None, 'keyring' | 'none'>;

  // Application
  startup_env: Command<None, Record<string, string>>;
  initial_workspace: Command<None, string | null>;
  is_dev_build: Command<None, boolean>;
  path_separators: Command<None, string>;
  export_text: Command<{ defaultName: string; content: string }, string | null>;
  import_text: Command<{ ext: string[] }, string | null>;
  autostart_get: Command<None, boolean>;
  autostart_set: Command<{ on: boolean }, boolean>;
  app_quit: Command<None>;
  set_quick_hotkey: Command<{ accel: string }>;

  // Workspace
  set_workspace: Command<{ path: string }, string>;
  fs_create: Command<{ path: string; isDir: boolean }>;
  fs_rename: Command<{ from: string; to: string }>;
  fs_delete: Command<{ path: string; toTrash: boolean }>;
  read_file: Command<{ path: string }, string>;
  write_file: Command<{ path: string; content: string }>;
  list_dir: Command<{ path: string }, DirEntry[]>;
  search: Command<{ root: string; query: string }, SearchHit[]>;
  git_status: Command<{ root: string }, GitStatusEntry[]>;
  git_diff: Command<{ root: string; rel: string }, string>;
  pty_spawn: Command<{ cwd: string; cols: number; rows: number; shell?: string | null }, number>;
  pty_write: Command<{ id: number; data: string }>;
  pty_resize: Command<{ id: number; cols: number; rows: number }>;
  pty_kill: Command<{ id: number }, boolean>;
  skills_list: Command<{ workspace?: string | null }, SkillInfo[]>;
  skills_dir: Command<None, string>;
  skills_open: Command<None>;
  skill_read: Command<{ workspace?: string | null; path: string }, string>;
  run_diag: Command<{ root: string; tool: DiagTool }, DiagResult>;

  // Account
  account_info: Command<None, AccountInfo>;
  account_set_base: Command<{ baseUrl: string }, string>;
  account_login_key: Command<{ baseUrl: string; key: string }>;
  account_login_password: Command<{ baseUrl: string; email: string; password: string }>;
  account_logout: Command<None, string | null>;
  account_login_browser: Command<None>;
  account_login_cancel: Command<None>;

  // Models and agents
  zub_models: Command<None, string[]>;
  test_zub: Command<None, string>;
  zub_warm: Command<{ model: string }>;
  zub_catalog: Command<None, unknown>;
  chat_stream: Command<{ req: ChatReq }, string>;
  chat_turn: Command<{ req: TurnReq }, ChatTurnResult>;
  chat_cancel: Command<{ streamId: string }>;
  chat_complete: Command<{ req: CompleteReq }, CompletionMessage | null>;
  agent_stream: Command<{ req: AgentReq }>;
  agent_image: Command<{ url: string }, string>;
  agent_run: Command<{ cwd: string; cmd: string; timeoutSecs?: number | null }, AgentRunResult>;
  agent_cancel: Command<{ streamId: string }>;

  // Connectors
  mcp_connect: Command<{ id: string; command: string; args: string[] }, unknown>;
  mcp_list_tools: Command<{ id: string }, unknown>;
  mcp_call_tool: Command<{ id: string; name: string; arguments: unknown }, string>;
  mcp_disconnect: Command<{ id: string }>;
  mcp_status: Command<None, Record<string, boolean>>;
  web_search: Command<
    {
      query: string;
      provider?: string | null;
      apiKey?: string | null;
      count?: number | null;
      searxngUrl?: string | null;
    },
    WebSearchResult[]
  >;
  fetch_url: Command<{ url: string; maxChars?: number | null }, string>;
  yadisk_authorize: Command<{ clientId: string }>;
  yadisk_set_token: Command<{ token: string }>;
  yadisk_logout: Command<None>;
  yadisk_info: Command<None, DiskInfo | null>;
  yadisk_list: Command<{ path: string }, DiskItem[]>;
  yadisk_upload: Command<{ local: string; remote: string }>;
  media_snapshot: Command<None, MediaSnapshot | null>;
  media_command: Command<{ cmd: MediaCommand }>;
}
