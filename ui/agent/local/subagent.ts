import { AgentStoppedError, linked_abort, throw_if_stopped } from '@/agent/stopping';
import { random_id } from '@/base/random_id';
import { first_characters, last_characters } from '@/base/text';
import { page_model_catalog } from '@/state/catalog';
import { normalize_error } from '@/state/normalize_error';
import { make_limiter } from '@/tools/limiter';
import { user_message } from '@/tools/model_tool';
import { type AgentRun, run_agent_loop } from './agent_loop';
import { agent_system_prompt } from './agent_prompt';
import { SubagentStore } from './subagent_store';
import type { ToolContext } from './tool_runner';

const id_length = 6;
const max_log_lines = 31;
const max_logged_result = 4000;
const max_reported_logs = 15_000;

/** Shared by every run. A sub-agent cannot delegate, so no holder of a slot waits for one. */
const subagent_limiter = make_limiter(page_model_catalog.agent.maxParallelSubagents);

/** A sub-agent that has no answer still hands over what its tools found. */
function subagent_result_text(answer: string | null, tool_logs: string[]): string {
  if (answer) return answer;

  const reason =
    answer === null
      ? '(лимит шагов под-агента)'
      : '(под-агент не дал текстового ответа; результаты его инструментов)';
  return `${reason}\n${last_characters(tool_logs.join('\n\n'), max_reported_logs)}`;
}

async function work(id: string, task: string, role: string, context: ToolContext) {
  const { patch } = SubagentStore.getState();
  throw_if_stopped(context.signal);
  patch(id, { status: 'running' });

  let log: string[] = [];
  const tool_logs: string[] = [];
  const run: AgentRun = {
    ...context,
    mode: 'auto',
    log(line) {
      log = [...log, line].slice(-max_log_lines);
      patch(id, { log });
    },
    on_tool_result(call, result) {
      tool_logs.push(`${call}:\n${first_characters(result, max_logged_result)}`);
    },
  };

  const { answer } = await run_agent_loop(run, [
    { role: 'system', content: await agent_system_prompt(task, context, role) },
    user_message(task),
  ]);
  return subagent_result_text(answer, tool_logs);
}

/** Gives the sub-agent's report. Never fails: its parent reads a stop or an error as text. */
export async function run_subagent(task: string, role: string, parent: ToolContext) {
  const { upsert, patch } = SubagentStore.getState();
  const id = random_id(id_length);
  const controller = linked_abort(parent.signal);
  upsert({ id, role, task, status: 'queued', log: [] }, controller);

  try {
    const context = { ...parent, signal: controller.signal };
    const report = await subagent_limiter(() => work(id, task, role, context));

    patch(id, { status: 'done', result: report });
    return report;
  } catch (error) {
    const stopped = error instanceof AgentStoppedError;

    patch(id, { status: stopped ? 'stopped' : 'error', result: String(error) });
    return stopped
      ? 'под-агент остановлен пользователем'
      : `ошибка под-агента: ${normalize_error(error)}`;
  }
}
