import { create } from 'zustand';
import { on_abort } from '@/agent/stopping';

export interface Patch {
  path: string;
  /** Null for a file that the agent creates. */
  old: string | null;
  next: string;
}

export interface PendingPatch extends Patch {
  id: number;
  resolve(accepted: boolean): void;
}

export interface AppliedPatch extends Patch {
  at: number;
}

interface PatchReviewState {
  /** Oldest first, which is the order in which they are answered. */
  pending: PendingPatch[];
  /** Oldest first. */
  applied: AppliedPatch[];
}

export const PatchReviewStore = create<PatchReviewState>()(() => ({ pending: [], applied: [] }));

let last_id = 0;

/** True once the user accepts the change; false after a refusal or an abort. */
export async function request_patch_review(patch: Patch, signal: AbortSignal): Promise<boolean> {
  if (signal.aborted) return false;

  return new Promise((answer) => {
    const id = ++last_id;
    const end_watch = on_abort(signal, () => resolve(false));

    function resolve(accepted: boolean) {
      end_watch();
      PatchReviewStore.setState(({ pending }) => ({
        pending: pending.filter((review) => review.id !== id),
      }));
      answer(accepted);
    }

    PatchReviewStore.setState(({ pending }) => ({
      pending: [...pending, { ...patch, id, resolve }],
    }));
  });
}

/** Answers the oldest review. */
export function resolve_patch_review(accepted: boolean): void {
  PatchReviewStore.getState().pending[0]?.resolve(accepted);
}

export function reject_pending_reviews(): void {
  for (const review of PatchReviewStore.getState().pending) review.resolve(false);
}
