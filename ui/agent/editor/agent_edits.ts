import { type Agent, type AgentsConfig, zub_provider_id } from '@/state/agents';
import { default_model_id } from '@/state/catalog';
import { translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';

// An import can bring the same id twice, so an edit names the record itself.

export function change_config(patch: Partial<AgentsConfig>): void {
  WorkspaceStore.setState(patch);
  WorkspaceStore.getState().persist();
}

export function add_agent(): void {
  const agent: Agent = {
    id: `a${Date.now()}`,
    name: translate('newAgent'),
    providerId: zub_provider_id,
    model: default_model_id,
    systemPrompt: 'You are a helpful assistant.',
    tools: ['files'],
  };
  change_config({ agents: [...WorkspaceStore.getState().agents, agent] });
}

export function update_agent(agent: Agent, fields: Partial<Agent>): void {
  const { agents } = WorkspaceStore.getState();
  change_config({
    agents: agents.map((each) => (each === agent ? { ...agent, ...fields } : each)),
  });
}

export function set_agent_model(agent: Agent, model: string): void {
  update_agent(agent, { providerId: zub_provider_id, model });
}

export function toggle_tool_tag(agent: Agent, tag: string): void {
  const others = agent.tools.filter((each) => each !== tag);
  update_agent(agent, { tools: agent.tools.includes(tag) ? others : [...others, tag] });
}

export function delete_agent(agent: Agent): void {
  change_config({ agents: WorkspaceStore.getState().agents.filter((each) => each !== agent) });
}
