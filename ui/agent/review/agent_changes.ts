import { error_text } from '@/base/errors';
import { normalize_path, parent_dir } from '@/base/paths';
import { HostApi } from '@/bridge/host_api';
import { is_dirty, type Tab } from '@/state/tabs';
import { refresh_tree, WorkspaceStore } from '@/state/workspace_store';
import { make_limiter } from '@/tools/limiter';
import { type Patch, PatchReviewStore, request_patch_review } from './patch_review';

export type WriteOutcome =
  'ok' | 'ok (no changes)' | 'rejected by user in patch review' | 'stopped';

/** The system's number for a file that does not exist, as the host words it. */
const missing_file = /\(os error 2\)$/;

/** Nothing else of the agent's may come between the check of a file and its change. */
const exclusively = make_limiter(1);

let undo_listener: (path: string) => void = () => {};

export function set_undo_listener(listener: (path: string) => void): void {
  undo_listener = listener;
}

/** A tab keeps the spelling of the path by which it was opened. */
function tabs_of_file(path: string): Tab[] {
  return WorkspaceStore.getState().tabs.filter((tab) => normalize_path(tab.path) === path);
}

/** Brings the file's tab and the explorer up to date with the disk. */
export function show_changed_file(path: string): void {
  for (const tab of tabs_of_file(path)) WorkspaceStore.getState().reloadTab(tab.path);
  refresh_tree();
}

/** Null only when there is no such file: one that cannot be read must never pass for new. */
export async function read_or_null(path: string): Promise<string | null> {
  try {
    return await HostApi.readFile(path);
  } catch (error) {
    const reason = error_text(error);
    if (missing_file.test(reason)) return null;

    if (reason.startsWith('invalid path')) {
      throw new Error(`the folder ${parent_dir(path)} does not exist`);
    }
    throw new Error(`${path} cannot be read as text and was left as it is: ${reason}`);
  }
}

async function write_patch(patch: Patch, signal: AbortSignal): Promise<WriteOutcome> {
  if ((await read_or_null(patch.path)) !== patch.old) {
    throw new Error(`${patch.path} changed in the meantime; nothing was written. Read it again.`);
  }
  if (signal.aborted) return 'stopped';

  await HostApi.writeFile(patch.path, patch.next);
  PatchReviewStore.setState(({ applied }) => ({
    applied: [...applied, { ...patch, at: Date.now() }],
  }));
  return 'ok';
}

/** Writes a change after the user's review, and records it so that it can be undone. */
export async function apply_agent_write(
  path: string,
  content: string,
  auto_approve: boolean,
  signal: AbortSignal,
): Promise<WriteOutcome> {
  if (signal.aborted) return 'stopped';

  const patch = { path, old: await read_or_null(path), next: content };
  if (patch.old === content) return 'ok (no changes)';

  const accepted = auto_approve || (await request_patch_review(patch, signal));
  if (signal.aborted) return 'stopped';
  if (!accepted) return 'rejected by user in patch review';

  return exclusively(() => write_patch(patch, signal));
}

async function was_modified_since({ path, old, next }: Patch): Promise<boolean> {
  // Deleting a file closes its tab, and edits that were never saved would go with it.
  if (old === null && tabs_of_file(path).some(is_dirty)) return true;

  return (await read_or_null(path)) !== next;
}

/** Reverts the newest change. Fails, touching nothing, when the file has changed since. */
export function undo_last_agent_change(): Promise<string> {
  return exclusively(async () => {
    const change = PatchReviewStore.getState().applied.at(-1);
    if (!change) return 'nothing to undo';

    const { path, old } = change;
    if (await was_modified_since(change)) {
      throw new Error(`${path} was modified after the agent change; undo skipped`);
    }

    await (old === null ? HostApi.fsDelete(path, true) : HostApi.writeFile(path, old));
    PatchReviewStore.setState(({ applied }) => ({
      applied: applied.filter((other) => other !== change),
    }));
    undo_listener(path);
    return `reverted ${path}`;
  });
}
