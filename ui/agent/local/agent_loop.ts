import { abortable, throw_if_stopped } from '@/agent/stopping';
import { to_text } from '@/base/text';
import type { CompletionMessage, ModelMessage, ModelTool, ToolCall } from '@/bridge/chat_records';
import { host_invoke } from '@/bridge/host';
import { default_model_id } from '@/state/catalog';
import { with_empty_answer_retry } from '@/tools/empty_answer';
import { called_name, tool_message } from '@/tools/model_tool';
import { parse_tool_arguments, type ToolArguments } from '@/tools/tool_arguments';
import { spawn_subagent_tool, working_tools } from './agent_tools';
import { run_agent_tool, type ToolContext } from './tool_runner';

/** The model of the agent and of all its sub-agents. The chat sets it before each run. */
export const local_agent_model = { id: default_model_id };

/** Begins every line of an agent's log. */
export const log_mark = '› ';

const temperature = 0.2;

export interface AgentRun extends ToolContext {
  mode: string;
  log(line: string): void;
  /** Runs a sub-agent and gives its report. A run without it cannot delegate. */
  delegate?(args: ToolArguments): Promise<string>;
  on_model?(model_id: string): void;
  on_tool_result?(call: string, result: string): void;
}

export interface Ending {
  /** Trimmed. Null when the steps ran out before the model answered. */
  answer: string | null;
  used_tools: boolean;
}

function offered_tools(run: AgentRun): ModelTool[] {
  return run.delegate ? [...working_tools(), spawn_subagent_tool] : working_tools();
}

async function ask_model(run: AgentRun, messages: ModelMessage[]): Promise<CompletionMessage> {
  const req = {
    model: local_agent_model.id,
    messages,
    tools: offered_tools(run),
    temperature,
    max_tokens: run.settings.maxTokens,
    mode: run.mode,
    effort: run.settings.chatEffort,
  };
  const answer = await abortable(run.signal, () => host_invoke('chat_complete', { req }));

  if (answer?.zub_model) run.on_model?.(answer.zub_model);
  return answer ?? {};
}

async function run_call(run: AgentRun, call: ToolCall): Promise<string> {
  const name = called_name(call);
  const { args, error } = parse_tool_arguments(call.function?.arguments);
  const title = `${name} ${to_text(args.path ?? args.command)}`;
  run.log(log_mark + title);

  const result = error
    ? `error: ${error}`
    : await abortable(run.signal, () => run_agent_tool(run, name, args));
  run.on_tool_result?.(title, result);
  return result;
}

/** The report of a call that delegates; undefined for any other call. */
function start_subagent(run: AgentRun, call: ToolCall): Promise<string> | undefined {
  if (called_name(call) !== spawn_subagent_tool.function.name) return undefined;

  const { args, error } = parse_tool_arguments(call.function.arguments);
  return error ? undefined : run.delegate?.(args);
}

/** Sub-agents run first and together, the rest in turn. The answers keep the model's order. */
async function answer_calls(run: AgentRun, calls: ToolCall[]): Promise<ModelMessage[]> {
  const reports = await Promise.all(calls.map((call) => start_subagent(run, call)));
  const answers: ModelMessage[] = [];

  for (const [index, call] of calls.entries()) {
    throw_if_stopped(run.signal);
    answers.push(tool_message(call, reports[index] ?? (await run_call(run, call))));
  }
  return answers;
}

/** Lets the model call tools until it answers. Fails on a stop and when the model call fails. */
export async function run_agent_loop(run: AgentRun, opening: ModelMessage[]): Promise<Ending> {
  const conversation = [...opening];
  const ask = (messages: ModelMessage[]) => ask_model(run, messages);

  for (let step = 0; step < run.settings.agentMaxSteps; step++) {
    const used_tools = step > 0;
    const { content, tool_calls } = await with_empty_answer_retry(ask, conversation, used_tools);
    if (!tool_calls?.length) return { answer: content?.trim() ?? '', used_tools };

    conversation.push({ role: 'assistant', content: content ?? '', tool_calls });
    conversation.push(...(await answer_calls(run, tool_calls)));
  }
  return { answer: null, used_tools: true };
}
