import { error_text } from '@/base/errors';
import type { CompletionMessage, ModelMessage, ModelTool, ToolCall } from '@/bridge/chat_records';
import { host_invoke } from '@/bridge/host';
import { run_chat_tool } from '@/tools/chat_tools';
import {
  empty_after_tools_text,
  empty_answer_text,
  is_empty_answer,
  with_empty_answer_retry,
} from '@/tools/empty_answer';
import {
  bound_output,
  called_name,
  type ToolRunResult,
  tool_message,
  user_message,
} from '@/tools/model_tool';
import { parse_tool_arguments } from '@/tools/tool_arguments';
import { is_workspace_read_tool, run_workspace_tool } from '@/tools/workspace_tools';
import { check_stop, stream_answer, streamed, type Turn } from './turn';

export interface Toolbox {
  tools: ModelTool[];
  /** The project that the model may read. */
  workspace: string | null;
  max_rounds: number;
}

/** How a service that does not know tools refuses them. */
const tools_refused = /HTTP (400|422)\b/;

const last_call = 'Tool limit reached. Answer now using the results above.';

async function ask_model(
  turn: Turn,
  messages: ModelMessage[],
  tools?: ModelTool[],
): Promise<CompletionMessage> {
  try {
    return await streamed(turn, (stream_id) =>
      host_invoke('chat_turn', { req: { ...turn.request, messages, tools, stream_id } }),
    );
  } catch (error) {
    if (error_text(error).includes(empty_answer_text)) return { content: '' };
    throw error;
  }
}

async function run_call(call: ToolCall, workspace: string | null): Promise<ToolRunResult> {
  const name = called_name(call);
  const { args, error } = parse_tool_arguments(call.function.arguments);
  if (error) return { out: `Error: ${error}`, label: `${name} ✕` };

  return workspace && is_workspace_read_tool(name)
    ? run_workspace_tool(name, args, workspace)
    : run_chat_tool(name, JSON.stringify(args));
}

/** Runs the calls of an answer, and gives the messages that record the round. */
async function run_round(turn: Turn, answer: CompletionMessage, workspace: string | null) {
  const content = answer.content ?? '';
  const tool_calls = answer.tool_calls ?? [];
  const messages: ModelMessage[] = [{ role: 'assistant', content, tool_calls }];

  // Otherwise the next round's text would run on from this one's last word.
  if (content.trim() !== '') turn.on_delta('\n\n');

  for (const call of tool_calls) {
    check_stop(turn);
    const { out, ...step } = await run_call(call, workspace);

    turn.on_step(step);
    messages.push(tool_message(call, bound_output(out)));
  }
  return messages;
}

function finish(turn: Turn, answer: CompletionMessage, after_tools: boolean): string | undefined {
  if (is_empty_answer(answer)) {
    turn.on_delta(after_tools ? empty_after_tools_text : empty_answer_text);
  }
  return answer.zub_model;
}

/** Lets the model call tools until it answers. Gives the id of the model that did. */
export async function run_tool_loop(
  turn: Turn,
  opening: ModelMessage[],
  { tools, workspace, max_rounds }: Toolbox,
): Promise<string | undefined> {
  const conversation = [...opening];
  const ask = (messages: ModelMessage[]) => ask_model(turn, messages, tools);

  for (let round = 0; round < max_rounds; round++) {
    const after_tools = round > 0;
    let answer: CompletionMessage;

    try {
      answer = await with_empty_answer_retry(ask, conversation, after_tools);
    } catch (error) {
      if (after_tools || !tools_refused.test(error_text(error))) throw error;

      turn.on_step({ label: 'tools ✕ → без инструментов' });
      return stream_answer(turn, opening);
    }

    if (!answer.tool_calls?.length) return finish(turn, answer, after_tools);
    conversation.push(...(await run_round(turn, answer, workspace)));
  }

  return finish(turn, await ask_model(turn, [...conversation, user_message(last_call)]), true);
}
