import { without_trailing_separators } from '@/base/paths';
import { first_characters, to_text } from '@/base/text';
import type { ModelMessage } from '@/bridge/chat_records';
import { SettingsStore } from '@/state/settings_store';
import { empty_after_tools_text } from '@/tools/empty_answer';
import { gather_reports, heavy_roles, merge_prompt } from '@/tools/heavy_mode';
import { bound_output, user_message } from '@/tools/model_tool';
import { request_mode } from '@/tools/request_mode';
import type { ToolArguments } from '@/tools/tool_arguments';
import { type Ending, log_mark, run_agent_loop } from './agent_loop';
import { agent_system_prompt } from './agent_prompt';
import { run_subagent } from './subagent';
import type { ToolContext } from './tool_runner';

const max_logged_task = 80;

/** Several sub-agents study the task, unable to change anything, before the agent acts. */
async function study_task(task: string, context: ToolContext): Promise<ModelMessage> {
  const settings = { ...context.settings, agentSandbox: 'read-only' as const };
  const brief = `Проанализируй задачу и предложи решение (файлы не изменяй): ${task}`;

  const reports = await gather_reports((role) =>
    run_subagent(brief, role, { ...context, settings }),
  );
  return user_message(`${merge_prompt(task, reports)}\nNow carry out the task using the tools.`);
}

function closing_text({ answer, used_tools }: Ending): string {
  if (answer === null) return '(достигнут лимит шагов)';
  return answer === '' && used_tools ? empty_after_tools_text : answer;
}

/**
 * Works on a task in the workspace, and gives the log of its tool calls followed by its answer.
 * Fails with `AgentStoppedError` on an abort, and with the host's text when a model call fails.
 */
export async function run_local_agent(
  task: string,
  workspace: string,
  log: (line: string) => void,
  signal: AbortSignal,
  on_model?: (model_id: string) => void,
): Promise<string> {
  const settings = SettingsStore.getState();
  const context = { root: without_trailing_separators(workspace), settings, signal };
  const mode = request_mode(settings.chatMode);

  let log_text = '';
  function record(line: string) {
    log_text += `${line}\n`;
    log(line);
  }

  async function delegate(args: ToolArguments) {
    const subtask = to_text(args.task);
    const role = to_text(args.role) || 'helper';

    record(`${log_mark}spawn_subagent [${role}] ${first_characters(subtask, max_logged_task)}`);
    return bound_output(await run_subagent(subtask, role, context));
  }

  const opening: ModelMessage[] = [
    { role: 'system', content: await agent_system_prompt(task, context) },
    user_message(task),
  ];
  if (mode === 'heavy') {
    log(`${log_mark}тяжёлый режим: под-агентов ${heavy_roles.length}`);
    opening.push(await study_task(task, context));
  }

  const ending = await run_agent_loop(
    { ...context, mode, log: record, delegate, on_model },
    opening,
  );
  return `${log_text}\n${closing_text(ending)}`;
}
