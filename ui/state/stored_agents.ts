import { is_record, is_text, list_of, text_or } from '@/base/json';
import {
  type Agent,
  type AgentsConfig,
  default_agents_config,
  localize_default_names,
  normalize_agents,
  type Team,
} from './agents';
import { read_stored, write_stored } from './stored_json';

const store_key = 'config';

/** The agents of a stored or imported list, with every field of the type that views rely on. */
export function read_agents(list: unknown): Agent[] {
  return list_of(list, is_record).map((agent) => ({
    ...agent,
    id: text_or(agent.id, ''),
    name: text_or(agent.name, ''),
    providerId: text_or(agent.providerId, ''),
    model: text_or(agent.model, ''),
    systemPrompt: text_or(agent.systemPrompt, ''),
    tools: list_of(agent.tools, is_text),
  }));
}

export function read_teams(list: unknown): Team[] {
  return list_of(list, is_record).map((team) => ({
    ...team,
    id: text_or(team.id, ''),
    name: text_or(team.name, ''),
    agentIds: list_of(team.agentIds, is_text),
  }));
}

/** Null when nothing usable is stored. Stored providers are never used. */
export async function load_agents_config(): Promise<AgentsConfig | null> {
  const stored = await read_stored(store_key);
  if (!is_record(stored)) return null;

  const { providers, agents, teams, selected } = default_agents_config;
  return localize_default_names({
    providers,
    agents: Array.isArray(stored.agents) ? normalize_agents(read_agents(stored.agents)) : agents,
    teams: Array.isArray(stored.teams) ? read_teams(stored.teams) : teams,
    selected: text_or(stored.selected, selected),
  });
}

export function store_agents_config({ providers, agents, teams, selected }: AgentsConfig) {
  return write_stored(store_key, { providers, agents, teams, selected });
}
