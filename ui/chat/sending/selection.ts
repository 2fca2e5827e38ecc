import { team_members } from '@/agent/team_members';
import type { Agent, AgentsConfig } from '@/state/agents';
import { type Model, pick_model } from '@/state/catalog';

export const team_prefix = 'team:';

export function is_team_selected(config: AgentsConfig): boolean {
  return config.selected.startsWith(team_prefix);
}

/** The first agent stands in for one that was deleted. Undefined while a team is selected. */
export function selected_agent(config: AgentsConfig): Agent | undefined {
  if (is_team_selected(config)) return undefined;
  return config.agents.find((agent) => agent.id === config.selected) ?? config.agents[0];
}

export function selected_model(config: AgentsConfig): Model {
  return pick_model(selected_agent(config)?.model);
}

export function answering_agents(config: AgentsConfig): Agent[] {
  const agent = selected_agent(config);
  if (agent) return [agent];

  const team = config.teams.find(({ id }) => team_prefix + id === config.selected);
  return team ? team_members(team, config.agents) : [];
}
