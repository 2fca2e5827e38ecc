import { undo_last_agent_change } from '@/agent/review/agent_changes';
import { error_text } from '@/base/errors';
import { base_name } from '@/base/paths';
import { show_error, show_toast } from '@/state/toasts';

const reverted = 'reverted ';

function outcome_text(outcome: string): string {
  if (outcome === 'nothing to undo') return 'Нечего отменять';
  if (outcome.startsWith(reverted)) return `Отменено: ${base_name(outcome.slice(reverted.length))}`;
  return outcome;
}

/** Reverts the agent's last change, and tells the user how it went. */
export async function undo_agent_change(): Promise<void> {
  try {
    show_toast(outcome_text(await undo_last_agent_change()));
  } catch (error) {
    const was_modified = error_text(error).includes('was modified after');
    const reason = was_modified ? 'файл изменён после правки агента, отмена пропущена' : error;
    show_error(reason, 'Не удалось отменить изменение: ');
  }
}
