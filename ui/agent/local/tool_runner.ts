import { apply_agent_write, read_or_null, show_changed_file } from '@/agent/review/agent_changes';
import { is_text } from '@/base/json';
import { is_absolute_path, normalize_path } from '@/base/paths';
import { first_characters } from '@/base/text';
import { host_invoke } from '@/bridge/host';
import type { Settings } from '@/state/settings';
import { run_chat_tool } from '@/tools/chat_tools';
import { is_connector_tool } from '@/tools/connectors';
import { find_mcp_tool, McpConnectionStore, run_mcp_tool } from '@/tools/mcp';
import { bound_output } from '@/tools/model_tool';
import { lies_in_root } from '@/tools/project_path';
import { path_argument, type ToolArguments } from '@/tools/tool_arguments';
import { list_for_model, read_for_model } from '@/tools/workspace_tools';

export interface ToolContext {
  root: string;
  /** As they were when the run began. */
  settings: Settings;
  signal: AbortSignal;
}

const command_timeout_seconds = 120;
const max_shown_arguments = 400;

const read_only_refusal = 'denied: sandbox is read-only';
const user_refusal = 'denied by user';

const needs_path = (tool: string) =>
  `error: ${tool} needs a "path" argument (relative to the workspace)`;

const user_allows = (action: string) => window.confirm(`${action}\n\nРазрешить?`);

function acts_unasked({ confirmCommands, agentApproval }: Settings): boolean {
  return !confirmCommands || agentApproval === 'never';
}

function resolve_path({ root, settings }: ToolContext, path: string): string {
  const resolved = normalize_path(is_absolute_path(path) ? path : `${root}/${path}`);

  if (settings.agentSandbox !== 'danger-full-access' && !lies_in_root(resolved, root)) {
    throw new Error(`path outside workspace: ${path}`);
  }
  return resolved;
}

function list_dir(context: ToolContext, args: ToolArguments): Promise<string> {
  return list_for_model(resolve_path(context, path_argument(args) || '.'));
}

async function read_file(context: ToolContext, args: ToolArguments): Promise<string> {
  const path = path_argument(args);
  return path === '' ? needs_path('read_file') : read_for_model(resolve_path(context, path));
}

async function write_file(context: ToolContext, args: ToolArguments): Promise<string> {
  const { settings, signal } = context;
  if (settings.agentSandbox === 'read-only') return read_only_refusal;
  if (path_argument(args) === '') return needs_path('write_file');

  // Without content a file may be created, but never emptied.
  const path = resolve_path(context, path_argument(args));
  const content = args.content ?? ((await read_or_null(path)) === null ? '' : undefined);
  if (!is_text(content)) return 'error: write_file needs a "content" argument (the full text)';

  const outcome = await apply_agent_write(path, content, acts_unasked(settings), signal);
  if (outcome === 'ok') show_changed_file(path);
  return outcome;
}

async function run_command({ root, settings }: ToolContext, { command }: ToolArguments) {
  if (settings.agentSandbox === 'read-only') return read_only_refusal;
  if (!is_text(command)) return 'error: run_command needs a "command" argument';
  if (!acts_unasked(settings) && !user_allows(`Zub Agent: $ ${command}`)) return user_refusal;

  const { code, out } = await host_invoke('agent_run', {
    cwd: root,
    cmd: command,
    timeoutSecs: command_timeout_seconds,
  });
  return `exit ${code}\n${bound_output(out)}`;
}

async function call_mcp_tool({ settings }: ToolContext, name: string, args: ToolArguments) {
  const found = find_mcp_tool(name, McpConnectionStore.getState().conns);
  if (!found) return `unknown tool ${name}`;

  const { server_id, tool_name } = found;
  const question = [
    'Zub Agent хочет вызвать инструмент MCP:',
    `MCP ${server_id} → ${tool_name}`,
    first_characters(JSON.stringify(args), max_shown_arguments),
  ].join('\n');
  if (settings.agentApproval !== 'never' && !user_allows(question)) return user_refusal;

  return bound_output(await run_mcp_tool(server_id, tool_name, args));
}

const own_tools = new Map(Object.entries({ list_dir, read_file, write_file, run_command }));

/** Never fails: a failure is a text for the model. */
export async function run_agent_tool(
  context: ToolContext,
  name: string,
  args: ToolArguments,
): Promise<string> {
  try {
    const own_tool = own_tools.get(name);
    if (own_tool) return await own_tool(context, args);
    if (!is_connector_tool(name)) return await call_mcp_tool(context, name, args);

    return bound_output((await run_chat_tool(name, JSON.stringify(args))).out);
  } catch (error) {
    return `error: ${String(error)}`;
  }
}
