import { ask_or_confirm } from '@/bridge/dialogs';
import type { McpServerEntry } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import { split_command_line } from '@/tools/command_line';
import { connect_mcp_server, disconnect_mcp_server } from '@/tools/mcp';

const max_id_length = 24;

/** The id becomes part of the tool names that a model sees, which allow few characters. */
function server_id(name: string): string {
  return name
    .toLowerCase()
    .replace(/[^a-z0-9-]/g, '-')
    .slice(0, max_id_length);
}

export function command_line_of({ command, args }: McpServerEntry): string {
  return [command, ...args].join(' ');
}

/** Null when the server was added, else why it was not. Starts nothing. */
export function add_server(typed_name: string, command_line: string): string | null {
  const { mcpServers, update } = SettingsStore.getState();
  const [command, ...args] = split_command_line(command_line);
  const name = typed_name.trim();
  const id = server_id(name);

  if (!id || !command) return 'Укажите имя и команду';
  if (mcpServers.some((server) => server.id === id)) return 'Сервер с таким именем уже есть';

  update({ mcpServers: [...mcpServers, { id, name, command, args, enabled: true }] });
  return null;
}

export function remove_server(id: string): void {
  const { mcpServers, update } = SettingsStore.getState();

  disconnect_mcp_server(id);
  update({ mcpServers: mcpServers.filter((server) => server.id !== id) });
}

export async function confirm_and_connect(server: McpServerEntry): Promise<void> {
  const question = [
    `Запустить MCP-сервер «${server.name}»?`,
    command_line_of(server),
    'Команда выполнится на этом компьютере с вашими правами.',
  ].join('\n\n');

  const agreed = await ask_or_confirm('MCP', question, `Запустить ${server.command}?`);
  if (agreed) await connect_mcp_server(server);
}
