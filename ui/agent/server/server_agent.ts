import { on_abort } from '@/agent/stopping';
import { ignore_failure } from '@/base/errors';
import { parse_json } from '@/base/json';
import type { ModelMessage } from '@/bridge/chat_records';
import { host_invoke, host_listen, new_stream_id } from '@/bridge/host';
import { is_chat_id } from './agent_events';
import { agent_mock_enabled, run_mock_agent_stream } from './mock_run';

export const server_agent_model = 'zub-tern-2';

export const agent_unavailable_text = 'Агент пока недоступен';

interface ChatRecord {
  role: string;
  content: string;
  agentChatId?: string;
}

/** What the server agent is told of a conversation: its text, and never an image. */
export function agent_messages(records: ChatRecord[]): ModelMessage[] {
  return records.flatMap(({ role, content }) =>
    (role === 'user' || role === 'assistant') && content.trim() !== '' ? [{ role, content }] : [],
  );
}

export function last_agent_chat_id(records: ChatRecord[]): string | undefined {
  return records.map((record) => record.agentChatId).findLast(is_chat_id);
}

export interface ServerAgentOptions {
  /** The service's conversation to go on with. */
  chat_id?: string | undefined;
  /** Plays the scripted run, or does not, whatever the local storage says. */
  mock?: boolean;
}

/** Settles when the run has ended or was stopped. Fails with the host's error text. */
export async function stream_server_agent(
  messages: ModelMessage[],
  on_event: (event: unknown) => void,
  signal: AbortSignal,
  { chat_id, mock = agent_mock_enabled() }: ServerAgentOptions = {},
): Promise<void> {
  if (mock) {
    return run_mock_agent_stream(on_event, signal, server_agent_model, chat_id);
  }

  const stream_id = new_stream_id();
  const stop_listening = host_listen(`agent-${stream_id}`, (payload) => {
    try {
      const event = parse_json(payload);
      if (event !== undefined) on_event(event);
    } catch {
      // One malformed event must not cost the user the rest of the run.
    }
  });
  const end_watch = on_abort(signal, () => {
    host_invoke('agent_cancel', { streamId: stream_id }).catch(ignore_failure);
  });

  try {
    const req = { stream_id, model: server_agent_model, messages, chat_id: chat_id ?? null };
    await host_invoke('agent_stream', { req });
  } finally {
    end_watch();
    stop_listening();
  }
}
