import { error_text } from '@/base/errors';
import { first_characters } from '@/base/text';
import { HostApi } from '@/bridge/host_api';
import { make_tool, type ToolRunResult } from './model_tool';
import { resolve_project_path } from './project_path';
import { path_argument, type ToolArguments } from './tool_arguments';

const max_file_characters = 30_000;

export const workspace_read_tools = [
  make_tool(
    'list_dir',
    'List files and folders of the open project. Path is relative to the project root; use "." for the root.',
    { path: { type: 'string', description: 'Folder path relative to the project root' } },
  ),
  make_tool(
    'read_file',
    'Read a text file of the open project. Path is relative to the project root, e.g. "main.py".',
    { path: { type: 'string', description: 'File path relative to the project root' } },
    ['path'],
  ),
];

export function is_workspace_read_tool(name: string): boolean {
  return workspace_read_tools.some((tool) => tool.function.name === name);
}

export async function list_for_model(folder: string): Promise<string> {
  const entries = await HostApi.listDir(folder);
  return entries.map(({ name, is_dir }) => (is_dir ? `${name}/` : name)).join('\n');
}

export async function read_for_model(file: string): Promise<string> {
  return first_characters(await HostApi.readFile(file), max_file_characters);
}

async function list_folder(root: string, path: string): Promise<ToolRunResult> {
  const listing = await list_for_model(resolve_project_path(root, path));
  return { out: listing || '(пусто)', label: `list_dir ${path}` };
}

async function read_file(root: string, path: string): Promise<ToolRunResult> {
  if (path === '') {
    return {
      out: 'Error: read_file needs a "path" argument (file path relative to the project root)',
      label: 'read_file ✕ нет пути',
    };
  }

  const out = await read_for_model(resolve_project_path(root, path));
  return { out, label: `read_file ${path}` };
}

/** Never fails: a failure is a text for the model. */
export async function run_workspace_tool(
  name: string,
  args: ToolArguments,
  root: string,
): Promise<ToolRunResult> {
  const path = path_argument(args);

  try {
    if (name === 'list_dir') return await list_folder(root, path || '.');
    if (name === 'read_file') return await read_file(root, path);
    return { out: `Error: unknown tool ${name}`, label: name };
  } catch (error) {
    return { out: `Error: ${error_text(error)}`, label: `${name} ${path} ✕`.replace(/\s+/g, ' ') };
  }
}
