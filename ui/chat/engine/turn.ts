import type { CompleteReq, ModelMessage } from '@/bridge/chat_records';
import { host_invoke, host_listen, new_stream_id } from '@/bridge/host';
import type { ToolStep } from '@/tools/model_tool';
import { cancel_stream } from './generation';

export interface TurnListener {
  on_delta(text: string): void;
  on_step(step: ToolStep): void;
  on_think(): void;
}

/** What all the model calls of one reply have in common. */
export interface Turn extends TurnListener {
  request: Omit<CompleteReq, 'messages' | 'tools'>;
  is_stopped(): boolean;
}

export function check_stop(turn: Turn): void {
  if (turn.is_stopped()) throw new Error('Запрос остановлен.');
}

/** Makes a streamed call under a fresh id, passing its events to the turn's listener. */
export async function streamed<Result>(
  turn: Turn,
  call: (stream_id: string) => Promise<Result>,
): Promise<Result> {
  check_stop(turn);
  const stream_id = new_stream_id();

  // A Stop that reached the host before this stream had started has missed it.
  const relay = (deliver: (text: string) => void) => (text: string) =>
    turn.is_stopped() ? cancel_stream(stream_id) : deliver(text);

  const stop_deltas = host_listen(`chat-${stream_id}`, relay(turn.on_delta));
  const stop_thoughts = host_listen(`chat-${stream_id}-think`, relay(turn.on_think));
  try {
    return await call(stream_id);
  } finally {
    stop_deltas();
    stop_thoughts();
  }
}

/** An answer without tools. Gives the id of the model that wrote it. */
export function stream_answer(turn: Turn, messages: ModelMessage[]): Promise<string> {
  return streamed(turn, (stream_id) =>
    host_invoke('chat_stream', { req: { ...turn.request, messages, stream_id } }),
  );
}
