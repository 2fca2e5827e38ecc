import { useState } from 'react';
import { error_text } from '@/base/errors';
import { Button } from '@/kit/Button';
import { IconButton } from '@/kit/IconButton';
import { refresh_tree } from '@/state/workspace_store';
import { undo_last_agent_change } from './agent_changes';
import { PatchReviewStore } from './patch_review';

/**
 * Counts what the agent has written, and offers to take it back. It takes a row of its own at the
 * foot of the main column: floating there, it would cover the chat's Stop button.
 */
export function AppliedChanges() {
  const applied = PatchReviewStore((state) => state.applied);
  const [outcome, set_outcome] = useState({ text: '', applied });

  // The outcome of an undo is old news once the list has changed again.
  const message = outcome.applied === applied ? outcome.text : '';
  if (applied.length === 0 && message === '') return null;

  async function undo() {
    const text = await undo_last_agent_change().catch(error_text);

    set_outcome({ text, applied: PatchReviewStore.getState().applied });
    refresh_tree();
  }

  return (
    <div
      id="applied-changes"
      role="status"
      className="order-last mx-3 mb-3 flex max-w-[720px] self-end items-center gap-2 rounded-lg border border-line2 bg-panel2 py-1.5 pr-1.5 pl-3 text-[12px]"
    >
      <span className="min-w-0 break-words">
        {message || `Агент применил изменений: ${applied.length}`}
      </span>
      {applied.length > 0 && (
        <Button size="small" onClick={undo}>
          Отменить последнее
        </Button>
      )}
      <IconButton
        title="Скрыть (изменения сохраняются)"
        onClick={() => PatchReviewStore.setState({ applied: [] })}
      >
        ✕
      </IconButton>
    </div>
  );
}
