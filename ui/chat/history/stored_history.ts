import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';
import { SettingsStore } from '@/state/settings_store';
import { show_error } from '@/state/toasts';
import type { ChatMessage } from './chat_message';
import { read_message_meta, write_message_meta } from './message_meta';

/** Never fails: a history that cannot be read is empty. */
export async function load_messages(workspace: string): Promise<ChatMessage[]> {
  const days = SettingsStore.getState().retentionDays;
  await host_invoke('history_prune', { days }).catch(ignore_failure);

  const records = await host_invoke('history_load', { workspace }).catch(() => []);
  return records.flatMap(({ role, content, agent, meta }) => {
    if (role !== 'user' && role !== 'assistant') return [];
    return [{ ...read_message_meta(meta), role, content, agent: agent ?? undefined }];
  });
}

export function save_message(workspace: string, message: ChatMessage): void {
  const { role, content, agent = null } = message;
  const msg = { role, content, agent, meta: write_message_meta(message) };

  host_invoke('history_add', { workspace, msg }).catch((error) =>
    show_error(error, 'История чата не сохранилась: '),
  );
}

export function delete_messages(workspace: string): void {
  host_invoke('history_clear', { workspace }).catch((error) =>
    show_error(error, 'Историю чата не удалось очистить: '),
  );
}
