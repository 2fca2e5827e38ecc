import { empty_agent_state, reduce_agent_event } from '@/agent/server/agent_events';
import { close_open_steps } from '@/agent/server/agent_steps';
import {
  agent_messages,
  agent_unavailable_text,
  last_agent_chat_id,
  server_agent_model,
  stream_server_agent,
} from '@/agent/server/server_agent';
import { abortable } from '@/agent/stopping';
import { error_text } from '@/base/errors';
import { times_after_event, zub_agent_name } from '@/chat/history/chat_message';
import { normalize_error } from '@/state/normalize_error';
import { translate } from '@/state/translate';
import { show_banner_for_error } from './banner';
import { closing_note, type Send } from './road';

/** The line with which a failure ends the reply; undefined when a banner tells of it. */
function report_failure(error: unknown): string | undefined {
  const text = error_text(error);

  if (/404|not found/i.test(text)) return agent_unavailable_text;
  if (show_banner_for_error(error)) return undefined;
  return /недоступен/i.test(text) ? agent_unavailable_text : normalize_error(error);
}

export async function take_server_road({ history, thread, signal }: Send): Promise<void> {
  const chat_id = last_agent_chat_id(history);
  const { draft, commit } = thread.begin_reply({
    agent: zub_agent_name,
    model: server_agent_model,
    startedAt: Date.now(),
  });

  let state = empty_agent_state;
  function on_event(event: unknown) {
    state = reduce_agent_event(state, event);

    const { text, steps, model = server_agent_model } = state;
    const times = times_after_event(draft.message, text !== '' || steps.length > 0);
    draft.update({ content: text, agentSteps: steps, model, ...times });
  }

  const run = () => stream_server_agent(agent_messages(history), on_event, signal, { chat_id });
  const failure = await abortable(signal, run).then(() => undefined, report_failure);
  const note = signal.aborted ? translate('agentStopped') : (failure ?? state.error);

  draft.update({
    content: state.text + (note ? closing_note(note) : ''),
    agentSteps: close_open_steps(state.steps, 'error'),
    agentChatId: state.chatId ?? chat_id,
    endedAt: Date.now(),
  });
  commit();
}
