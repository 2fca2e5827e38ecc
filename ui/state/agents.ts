import { default_model_id, pick_model, selectable_models } from './catalog';

export interface Provider {
  id: string;
  name: string;
  kind: 'openai';
  baseUrl: string;
  models: string[];
}

export interface Agent {
  id: string;
  name: string;
  providerId: string;
  model: string;
  systemPrompt: string;
  tools: string[];
}

export interface Team {
  id: string;
  name: string;
  agentIds: string[];
}

export interface AgentsConfig {
  providers: Provider[];
  agents: Agent[];
  teams: Team[];
  /** An agent's id, or "team:" and a team's id. */
  selected: string;
}

export const agent_tool_tags = ['files', 'terminal', 'http', 'web-search', 'mcp', 'agent'];

export const zub_provider_id = 'zub';

export const default_providers: Provider[] = [
  {
    id: zub_provider_id,
    name: 'Zub',
    kind: 'openai',
    baseUrl: '',
    models: selectable_models.map((model) => model.id),
  },
];

const answer_language_rule =
  "Always answer in the language of the user's last message, even if code, tool output or files are in English.";

function built_in_agent(id: string, name: string, tools: string[], role: string): Agent {
  const systemPrompt = `${role} ${answer_language_rule}`;
  return { id, name, providerId: zub_provider_id, model: default_model_id, systemPrompt, tools };
}

export const default_agents: Agent[] = [
  built_in_agent(
    'researcher',
    'Исследователь',
    ['files', 'web-search'],
    'You research the codebase and the web, and summarize findings concisely.',
  ),
  built_in_agent(
    'coder',
    'Программист',
    ['files', 'terminal', 'agent'],
    'You are an expert programmer. Write clean, minimal, working code.',
  ),
  built_in_agent(
    'reviewer',
    'Ревьюер',
    ['files'],
    'You review code for bugs, security and style. Be specific.',
  ),
];

const default_teams: Team[] = [
  { id: 'squad', name: 'Команда', agentIds: default_agents.map((agent) => agent.id) },
];

export const default_agents_config: AgentsConfig = {
  providers: default_providers,
  agents: default_agents,
  teams: default_teams,
  selected: 'coder',
};

export function normalize_agents(agents: Agent[]): Agent[] {
  return agents.map((agent) => ({
    ...agent,
    providerId: zub_provider_id,
    model: pick_model(agent.model).id,
  }));
}

const english_names = new Map([
  ['researcher', 'Researcher'],
  ['coder', 'Coder'],
  ['reviewer', 'Reviewer'],
  ['squad', 'Dev Squad'],
]);

function localize_name<Named extends Agent | Team>(named: Named): Named {
  if (english_names.get(named.id) !== named.name) return named;

  const built_in = [...default_agents, ...default_teams].find(({ id }) => id === named.id);
  return { ...named, name: built_in?.name ?? named.name };
}

/** Stored built-in agents may carry their English names; a name that the user chose is kept. */
export function localize_default_names(config: AgentsConfig): AgentsConfig {
  return {
    ...config,
    agents: config.agents.map(localize_name),
    teams: config.teams.map(localize_name),
  };
}
