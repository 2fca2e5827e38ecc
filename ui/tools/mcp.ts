import { create } from 'zustand';
import { error_text, ignore_failure } from '@/base/errors';
import { is_record, is_text, list_of, text_or } from '@/base/json';
import { first_characters } from '@/base/text';
import type { ModelTool } from '@/bridge/chat_records';
import { host_invoke } from '@/bridge/host';
import type { McpServerEntry } from '@/state/settings';

export interface McpTool {
  name: string;
  description: string;
  /** A JSON Schema. */
  inputSchema: object;
}

export interface McpConnection {
  state: 'connecting' | 'connected' | 'error';
  /** Empty unless connected. */
  tools: McpTool[];
  /** The server's own name and version. */
  server?: string;
  error?: string;
}

/**
 * By the id of the server's entry in the settings, in the order the servers were added. A map,
 * since an object would put the ids that read as numbers first.
 */
export type McpConnections = ReadonlyMap<string, McpConnection>;

type Server = Pick<McpServerEntry, 'id' | 'command' | 'args'>;

const max_name_length = 64;
const max_description_length = 1000;

export const McpConnectionStore = create<{ conns: McpConnections }>()(() => ({ conns: new Map() }));

function set_connection(id: string, connection: McpConnection) {
  McpConnectionStore.setState(({ conns }) => ({ conns: new Map(conns).set(id, connection) }));
}

function read_tools(listed: unknown): McpTool[] {
  return list_of(listed, is_record).flatMap(({ name, description, inputSchema }) => {
    if (!is_text(name)) return [];

    const schema = is_record(inputSchema) ? inputSchema : { type: 'object', properties: {} };
    return [{ name, description: text_or(description, ''), inputSchema: schema }];
  });
}

function server_title(greeting: unknown): string {
  const info = is_record(greeting) && is_record(greeting.serverInfo) ? greeting.serverInfo : {};
  return [info.name, info.version].filter(Boolean).join(' ');
}

async function open_connection({ id, command, args }: Server): Promise<McpConnection> {
  try {
    const greeting = await host_invoke('mcp_connect', { id, command, args });
    const tools = read_tools(await host_invoke('mcp_list_tools', { id }));
    return { state: 'connected', tools, server: server_title(greeting) };
  } catch (error) {
    return { state: 'error', tools: [], error: error_text(error) };
  }
}

/** Never fails: the outcome lands in `McpConnectionStore`. */
export async function connect_mcp_server(server: Server): Promise<void> {
  const attempt: McpConnection = { state: 'connecting', tools: [] };
  set_connection(server.id, attempt);

  const outcome = await open_connection(server);
  const current = McpConnectionStore.getState().conns.get(server.id);

  // A server that the user removed while it was starting must not come back.
  if (!current) await disconnect_mcp_server(server.id);
  else if (current === attempt) set_connection(server.id, outcome);
}

export async function disconnect_mcp_server(id: string): Promise<void> {
  await host_invoke('mcp_disconnect', { id }).catch(ignore_failure);

  const conns = new Map(McpConnectionStore.getState().conns);
  conns.delete(id);
  McpConnectionStore.setState({ conns });
}

export function run_mcp_tool(id: string, name: string, args?: unknown): Promise<string> {
  return host_invoke('mcp_call_tool', { id, name, arguments: args ?? {} });
}

/** The name under which the model knows a server's tool. One "_" stands for each character. */
function mcp_tool_name(server_id: string, tool_name: string): string {
  return `mcp__${server_id}__${tool_name}`.replace(/[^\w-]/gu, '_').slice(0, max_name_length);
}

function all_tools(conns: McpConnections): { id: string; tool: McpTool }[] {
  return [...conns].flatMap(([id, { tools }]) => tools.map((tool) => ({ id, tool })));
}

export function find_mcp_tool(name: string, conns: McpConnections) {
  const found = all_tools(conns).find(({ id, tool }) => mcp_tool_name(id, tool.name) === name);
  return found && { server_id: found.id, tool_name: found.tool.name };
}

export function mcp_model_tools(): ModelTool[] {
  return all_tools(McpConnectionStore.getState().conns).map(({ id, tool }) => {
    const description = `[MCP ${id}] ${tool.description || tool.name}`;

    return {
      type: 'function',
      function: {
        name: mcp_tool_name(id, tool.name),
        description: first_characters(description, max_description_length),
        parameters: tool.inputSchema,
      },
    };
  });
}
