import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';
import { HostApi } from '@/bridge/host_api';
import { confirm_losing_edits } from '@/state/projects';
import { default_quick_hotkey } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import { show_error } from '@/state/toasts';
import type { PairTranslate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { disconnect_mcp_server } from '@/tools/mcp';

export function prune_history(days: number, t: PairTranslate) {
  host_invoke('history_prune', { days }).catch((error) =>
    show_error(error, t('Не удалось удалить старую историю: ', 'Could not prune history: ')),
  );
}

/** Resolves with whether a file was written. */
export async function export_history(t: PairTranslate): Promise<boolean> {
  try {
    const history = await host_invoke('history_export');
    return (await HostApi.exportText('zub-code-history.json', history)) !== null;
  } catch (error) {
    show_error(error, t('Не удалось экспортировать историю: ', 'Could not export history: '));
    return false;
  }
}

/** The host outlives a reload of the page, and would keep what the cleared settings had set going. */
async function undo_settings_in_host() {
  const { mcpServers, quickHotkey } = SettingsStore.getState();

  await Promise.all(mcpServers.map(({ id }) => disconnect_mcp_server(id)));
  if (quickHotkey === default_quick_hotkey) return;
  await host_invoke('set_quick_hotkey', { accel: default_quick_hotkey }).catch(ignore_failure);
}

export async function clear_all_data(t: PairTranslate) {
  if (!window.confirm(t('Удалить все данные Zub Zido?', 'Delete all Zub Zido data?'))) return;

  // The reload at the end closes every tab.
  const { tabs } = WorkspaceStore.getState();
  if (!(await confirm_losing_edits(tabs, 'Правки пропадут. Продолжить?'))) return;

  try {
    await host_invoke('clear_all_data');
    await undo_settings_in_host();
    window.location.reload();
  } catch (error) {
    show_error(error, t('Не удалось удалить данные: ', 'Could not clear data: '));
  }
}
