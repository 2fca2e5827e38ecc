import type { ChatMessage } from '@/chat/history/chat_message';
import type { Agent } from '@/state/agents';
import { pick_model } from '@/state/catalog';
import { SettingsStore } from '@/state/settings_store';
import { connector_tools } from '@/tools/connectors';
import { ConnectorsStore } from '@/tools/connectors_store';
import { capability_notes, project_note, with_language_rule } from '@/tools/prompts';
import { request_mode } from '@/tools/request_mode';
import { workspace_read_tools } from '@/tools/workspace_tools';
import { watch_for_stop } from './generation';
import { run_heavy_turn } from './heavy_turn';
import { model_messages, system_message } from './model_messages';
import { run_tool_loop } from './tool_loop';
import { stream_answer, type Turn, type TurnListener } from './turn';

export interface Question {
  /** The conversation, the user's new message included. */
  history: ChatMessage[];
  /** Appended to the system prompt. */
  suffix: string;
  /** The project in which it was asked, which need not be open any more. */
  workspace: string | null;
}

/**
 * One agent's reply, told to the listener as it grows. Gives the id of the model that answered.
 * Fails with the host's error text, or with "Запрос остановлен." after a Stop.
 */
export function run_chat_turn(
  agent: Agent,
  question: Question,
  listener: TurnListener,
): Promise<string | undefined> {
  const { temperature, maxTokens, chatMode, chatEffort, agentTools, maxToolIters } =
    SettingsStore.getState();
  const connectors = ConnectorsStore.getState();

  const workspace = agentTools ? question.workspace : null;
  const notes = capability_notes(connectors) + (workspace ? project_note(workspace) : '');
  const suffix = question.suffix + notes;

  const request = {
    model: pick_model(agent.model).id,
    temperature,
    max_tokens: maxTokens,
    mode: request_mode(chatMode),
    effort: chatEffort,
  };
  const turn: Turn = { ...listener, request, is_stopped: watch_for_stop() };
  if (chatMode === 'heavy')
    return run_heavy_turn(turn, agent.systemPrompt, suffix, question.history);

  // The rule belongs to the agent's own prompt: an open file or a skill may quote its words.
  const system = system_message(with_language_rule(agent.systemPrompt) + suffix);
  const messages = [system, ...model_messages(question.history)];
  const tools = [...connector_tools(connectors), ...(workspace ? workspace_read_tools : [])];

  return agentTools && tools.length > 0
    ? run_tool_loop(turn, messages, { tools, workspace, max_rounds: maxToolIters })
    : stream_answer(turn, messages);
}
