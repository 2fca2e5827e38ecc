import type { Agent, Team } from '@/state/agents';

/** In the team's order. A team keeps the ids of agents that were deleted; those are left out. */
export function team_members(team: Team, agents: Agent[]): Agent[] {
  return team.agentIds.flatMap((id) => agents.find((agent) => agent.id === id) ?? []);
}
