import { is_record, is_text, parse_json } from '@/base/json';
import { HostApi } from '@/bridge/host_api';
import { read_agents, read_teams } from '@/state/stored_agents';
import { show_error, show_toast } from '@/state/toasts';
import { WorkspaceStore } from '@/state/workspace_store';
import { change_config } from './agent_edits';

const is_text_list = (value: unknown) => Array.isArray(value) && value.every(is_text);

function is_agent(value: unknown): boolean {
  if (!is_record(value)) return false;

  const { id, name, providerId = '', model = '', systemPrompt = '', tools = [] } = value;
  return [id, name, providerId, model, systemPrompt].every(is_text) && is_text_list(tools);
}

function is_team(value: unknown): boolean {
  return is_record(value) && [value.id, value.name].every(is_text) && is_text_list(value.agentIds);
}

/** Something that should be a list but is not counts as one malformed entry. */
function entries_of(list: unknown = []): unknown[] {
  return Array.isArray(list) ? list : [null];
}

function add_from_file(file: Record<string, unknown>) {
  const listed_agents = entries_of(file.agents);
  const listed_teams = entries_of(file.teams);
  const new_agents = read_agents(listed_agents.filter(is_agent));
  const new_teams = read_teams(listed_teams.filter(is_team));

  const { agents, teams } = WorkspaceStore.getState();
  change_config({ agents: [...agents, ...new_agents], teams: [...teams, ...new_teams] });

  const skipped = listed_agents.length + listed_teams.length - new_agents.length - new_teams.length;
  if (skipped > 0) show_toast(`Пропущено записей неверного формата: ${skipped}`, 'error');
}

/** Appends the agents and teams of a file that the user picks. Reports its own failures. */
export async function import_agents(): Promise<void> {
  try {
    const text = await HostApi.importText(['json']);
    if (text === null) return;

    const file = parse_json(text);
    if (!is_record(file)) throw new Error('файл не содержит JSON с агентами');
    add_from_file(file);
  } catch (error) {
    show_error(error, 'Не удалось импортировать агентов: ');
  }
}

/** Reports its own failures. */
export async function export_agents(): Promise<void> {
  const { agents, teams } = WorkspaceStore.getState();

  try {
    await HostApi.exportText('zub-code-agents.json', JSON.stringify({ agents, teams }, null, 2));
  } catch (error) {
    show_error(error, 'Не удалось экспортировать агентов: ');
  }
}
