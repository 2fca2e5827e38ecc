import { error_text } from '@/base/errors';
import { to_text } from '@/base/text';
import { calculate } from './calculator';
import { is_tool_enabled } from './connectors';
import { ConnectorsStore } from './connectors_store';
import { describe_datetime } from './datetime';
import type { ToolRunResult } from './model_tool';
import { parse_tool_arguments, type ToolArguments } from './tool_arguments';
import { run_fetch_url, run_web_search } from './web';

const max_search_results = 10;

/** The tools that need nothing outside the page. Undefined for any other name. */
function run_local_tool(name: string, args: ToolArguments): string | undefined {
  try {
    if (name === 'calculator') return calculate(to_text(args.expression));
    if (name === 'get_datetime') return describe_datetime(to_text(args.timezone) || undefined);
    return undefined;
  } catch (error) {
    return `Ошибка: ${error_text(error)}`;
  }
}

async function search(args: ToolArguments): Promise<ToolRunResult> {
  const query = to_text(args.query);
  const wanted = Math.trunc(Number(args.count));
  const count = wanted > 0 ? Math.min(wanted, max_search_results) : undefined;

  const hits = await run_web_search(query, count);
  return { out: JSON.stringify(hits), label: `web_search «${query}» → ${hits.length}`, hits };
}

async function fetch_page(args: ToolArguments): Promise<ToolRunResult> {
  const url = to_text(args.url);
  return { out: await run_fetch_url(url), label: `fetch_url ${url}`, url };
}

const network_tools = new Map([
  ['web_search', search],
  ['fetch_url', fetch_page],
]);

function unavailable(name: string): ToolRunResult {
  return {
    out: `Error: tool ${name} is not available in this chat. Use only the tools you were given; if a file is needed, ask the user to open the project.`,
    label: `${name} ✕ недоступен`,
  };
}

/** Runs a connector's tool. Never fails: a failure is a text for the model. */
export async function run_chat_tool(name: string, arguments_text: string): Promise<ToolRunResult> {
  const { args, error } = parse_tool_arguments(arguments_text);
  if (error) return { out: `Error: ${error}`, label: name };

  const out = run_local_tool(name, args);
  if (out !== undefined) {
    return { out, label: `${name} ${to_text(args.expression ?? args.timezone)}`.trim() };
  }

  // A model may call a tool that it was not offered; the user's switch still holds.
  const run = network_tools.get(name);
  if (!run || !is_tool_enabled(ConnectorsStore.getState(), name)) return unavailable(name);

  return run(args).catch((failure) => ({
    out: `Error: ${error_text(failure)}`,
    label: `${name} ✕ ${error_text(failure)}`,
  }));
}
