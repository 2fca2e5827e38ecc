import { relative_path } from '@/base/paths';
import { Button } from '@/kit/Button';
import { Modal } from '@/kit/Modal';
import { WorkspaceStore } from '@/state/workspace_store';
import { AppliedChanges } from './AppliedChanges';
import { PatchDiff } from './PatchDiff';
import { PatchReviewStore, resolve_patch_review } from './patch_review';

export function PatchReviewDialog() {
  const [review, ...waiting] = PatchReviewStore((state) => state.pending);
  const workspace = WorkspaceStore((state) => state.workspace);
  if (!review) return <AppliedChanges />;

  return (
    <Modal
      key={review.id}
      label="Проверка изменения агента"
      className="flex max-h-[80vh] w-[820px] flex-col"
    >
      <header className="flex items-baseline gap-2 px-5 py-3.5">
        <h2 className="shrink-0 font-medium">
          Zub Agent хочет {review.old === null ? 'создать' : 'изменить'}
        </h2>
        <span className="min-w-0 flex-1 break-words font-mono text-[12px] text-fg/80">
          {workspace ? relative_path(review.path, workspace) : review.path}
        </span>
        {waiting.length > 0 && (
          <span className="shrink-0 text-[12px] text-mute">ещё {waiting.length}</span>
        )}
      </header>

      <PatchDiff patch={review} />

      <footer className="flex justify-end gap-2 px-5 py-3.5">
        <Button onClick={() => resolve_patch_review(false)}>Отклонить</Button>
        <Button variant="accent" autoFocus onClick={() => resolve_patch_review(true)}>
          Принять
        </Button>
      </footer>
    </Modal>
  );
}
