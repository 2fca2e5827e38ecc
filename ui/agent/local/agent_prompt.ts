import { page_model_catalog } from '@/state/catalog';
import { ConnectorsStore } from '@/tools/connectors_store';
import { load_relevant_skills } from '@/tools/file_skills';
import { capability_notes, language_rule } from '@/tools/prompts';
import type { ToolContext } from './tool_runner';

const local_agent_prompt = `You are Zub Tern 1, a coding model made by Zub, running as Zub Agent inside the Zub Zido IDE. Complete the user's task in the workspace using the tools (list_dir, read_file, write_file, run_command). Inspect before editing, make minimal correct changes, and verify by running commands when useful. When finished, reply with a short summary of what you did, without tool calls.${language_rule}`;

const delegation_note = `You may delegate independent parts with spawn_subagent (they run in parallel, at most ${page_model_catalog.agent.maxParallelSubagents} at once).`;

const role_note = (role: string) =>
  `You are a sub-agent with role "${role}". Do only your sub-task and report concisely; you cannot spawn sub-agents.`;

/** Only a sub-agent has a `role`. */
export async function agent_system_prompt(
  task: string,
  { root, settings }: ToolContext,
  role?: string,
): Promise<string> {
  const lines = [
    local_agent_prompt,
    `Workspace: ${root}`,
    `Sandbox: ${settings.agentSandbox}`,
    role === undefined ? delegation_note : role_note(role),
  ];

  const skills = await load_relevant_skills(task, root);
  return lines.join('\n') + skills + capability_notes(ConnectorsStore.getState());
}
