import { is_absolute_path, join_path } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import type { DiagTool } from '@/bridge/workspace_records';
import { WorkspaceStore } from '@/state/workspace_store';
import { type Problem, parse_eslint_json, parse_tsc_output } from './parsers';

const max_raw_length = 4000;

export interface Report {
  problems: Problem[];
  /** What a tool said when it failed without a finding that could be read; otherwise empty. */
  raw: string;
}

export async function run_tool(workspace: string, tool: DiagTool): Promise<Report> {
  const { code, out } = await HostApi.runDiag(workspace, tool);
  const problems = tool === 'tsc' ? parse_tsc_output(out) : parse_eslint_json(out);
  if (problems.length > 0 || code === 0) return { problems, raw: '' };

  // A tool that dies in silence has not shown that there are no problems.
  return { problems, raw: out.slice(0, max_raw_length) || `${tool} завершился с кодом ${code}` };
}

export async function open_problem(workspace: string, { file, line, col }: Problem): Promise<void> {
  const path = is_absolute_path(file) ? file : join_path(workspace, file);

  await WorkspaceStore.getState().openFile(path);
  WorkspaceStore.setState({ reveal: { path, line, col, n: Date.now() } });
}
