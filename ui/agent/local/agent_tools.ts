import type { ModelTool } from '@/bridge/chat_records';
import { connector_tools } from '@/tools/connectors';
import { ConnectorsStore } from '@/tools/connectors_store';
import { mcp_model_tools } from '@/tools/mcp';
import { make_tool } from '@/tools/model_tool';

function text_tool(name: string, description: string, parameters: string[]): ModelTool {
  const properties = parameters.map((parameter) => [parameter, { type: 'string' }] as const);
  return make_tool(name, description, Object.fromEntries(properties), parameters);
}

const local_agent_tools = [
  text_tool('list_dir', 'List a directory (relative to workspace)', ['path']),
  text_tool('read_file', 'Read a text file (relative to workspace)', ['path']),
  text_tool('write_file', 'Create or overwrite a file with full content', ['path', 'content']),
  text_tool('run_command', 'Run a bash command in the workspace; returns exit code and output', [
    'command',
  ]),
];

export const spawn_subagent_tool = make_tool(
  'spawn_subagent',
  "Delegate an independent sub-task to a sub-agent that runs in parallel with its own context and the same permissions. Call several times in one turn to parallelize. Returns the sub-agent's final report.",
  {
    task: { type: 'string', description: 'Self-contained task description' },
    role: { type: 'string', description: 'Short role, e.g. researcher, tester, reviewer' },
  },
  ['task'],
);

/** Ask before every step, so that a server connected in mid-run joins in. */
export function working_tools(): ModelTool[] {
  return [
    ...local_agent_tools,
    ...connector_tools(ConnectorsStore.getState()),
    ...mcp_model_tools(),
  ];
}
