import type { ModelMessage } from '@/bridge/chat_records';
import { host_invoke } from '@/bridge/host';
import type { ChatMessage } from '@/chat/history/chat_message';
import { page_model_catalog } from '@/state/catalog';
import { gather_reports, merge_prompt } from '@/tools/heavy_mode';
import { make_limiter } from '@/tools/limiter';
import { user_message } from '@/tools/model_tool';
import { with_language_rule } from '@/tools/prompts';
import { model_messages, system_message } from './model_messages';
import { check_stop, stream_answer, type Turn } from './turn';

async function ask_subagent(turn: Turn, role: string, messages: ModelMessage[]): Promise<string> {
  check_stop(turn);
  turn.on_step({ label: `sub-agent ${role}…` });

  const answer = await host_invoke('chat_complete', { req: { ...turn.request, messages } });
  turn.on_step({ label: `под-агент ${role} ✓` });
  return answer?.content ?? '';
}

/** Several independent answers, merged into one that is streamed. Gives that one's model. */
export async function run_heavy_turn(
  turn: Turn,
  system_prompt: string,
  suffix: string,
  history: ChatMessage[],
): Promise<string> {
  const prompt = with_language_rule(system_prompt);
  const limit = make_limiter(page_model_catalog.agent.maxParallelSubagents);

  const reports = await gather_reports((role) => {
    const part = `You are the ${role} in a team of independent sub-agents. Answer on your own.`;
    const messages = [system_message(`${prompt}\n${part}${suffix}`), ...model_messages(history)];
    return limit(() => ask_subagent(turn, role, messages));
  });

  // In a team the history may end with a colleague's reply, which is not the task.
  const task = history.findLast((message) => message.role === 'user')?.content ?? '';
  const merge = user_message(merge_prompt(task, reports));
  return stream_answer(turn, [system_message(prompt + suffix), merge]);
}
