import { host_invoke } from './host';
import type { DiagTool } from './workspace_records';

/** Short forms of the commands that many views call. */
export const HostApi = {
  setWorkspace: (path: string) => host_invoke('set_workspace', { path }),
  listDir: (path: string) => host_invoke('list_dir', { path }),
  readFile: (path: string) => host_invoke('read_file', { path }),
  writeFile: (path: string, content: string) => host_invoke('write_file', { path, content }),
  fsCreate: (path: string, isDir: boolean) => host_invoke('fs_create', { path, isDir }),
  fsRename: (from: string, to: string) => host_invoke('fs_rename', { from, to }),
  fsDelete: (path: string, toTrash: boolean) => host_invoke('fs_delete', { path, toTrash }),
  search: (root: string, query: string) => host_invoke('search', { root, query }),

  gitStatus: (root: string) => host_invoke('git_status', { root }),
  gitDiff: (root: string, rel: string) => host_invoke('git_diff', { root, rel }),
  runDiag: (root: string, tool: DiagTool) => host_invoke('run_diag', { root, tool }),

  kvGet: (key: string) => host_invoke('kv_get', { key }),
  kvSet: (key: string, value: string) => host_invoke('kv_set', { key, value }),
  getSecret: (key: string) => host_invoke('get_secret', { key }),
  setSecret: (key: string, value: string) => host_invoke('set_secret', { key, value }),

  exportText: (defaultName: string, content: string) =>
    host_invoke('export_text', { defaultName, content }),
  importText: (ext: string[]) => host_invoke('import_text', { ext }),
};
