import { local_agent_model } from '@/agent/local/agent_loop';
import { run_local_agent } from '@/agent/local/local_agent';
import { SubagentStore } from '@/agent/local/subagent_store';
import { AgentStoppedError } from '@/agent/stopping';
import { zub_agent_name } from '@/chat/history/chat_message';
import { normalize_error } from '@/state/normalize_error';
import { SettingsStore } from '@/state/settings_store';
import { translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { show_banner_for_error } from './banner';
import type { Send } from './road';
import { selected_model } from './selection';

const agent_command = /^\/(agent|codex)\s+/;

/** What the local agent is asked to do; null when the prompt is not meant for it. */
export function local_agent_task(prompt: string): string | null {
  if (agent_command.test(prompt)) return prompt.replace(agent_command, '');
  return SettingsStore.getState().chatMode === 'build' ? prompt : null;
}

function report_failure(error: unknown): string {
  if (error instanceof AgentStoppedError) return `\n> ${translate('agentStopped')}`;
  return show_banner_for_error(error) ? '' : `\n> ${normalize_error(error)}`;
}

export async function take_local_road({ thread, signal }: Send, task: string): Promise<void> {
  const { draft, commit } = thread.begin_reply({ agent: zub_agent_name });
  const append = (text: string) => draft.update({ content: draft.message.content + text });

  SubagentStore.getState().clear();
  local_agent_model.id = selected_model(WorkspaceStore.getState()).id;

  try {
    const content = await run_local_agent(
      task,
      thread.workspace ?? '.',
      (line) => append(`${line}\n`),
      signal,
      (model) => draft.update({ model }),
    );
    draft.update({ content });
  } catch (error) {
    append(report_failure(error));
  }
  commit();
}
