import { focus_chat } from '@/chat/composer/focus_chat';
import { open_folder } from '@/state/projects';
import { SettingsStore } from '@/state/settings_store';
import { type KeyPress, match_shortcut } from '@/state/shortcuts';
import { toggle_terminal } from '@/state/workspace_store';
import { close_active_tab, save_active_tab } from '@/workbench/editor/tab_actions';
import { open_palette } from '@/workbench/palette/open_palette';
import { show_view } from './actions';

type Action = () => void;

const bound_actions = new Map<string, Action>([
  ['save', save_active_tab],
  ['terminal', toggle_terminal],
  ['search', () => show_view('search')],
  ['explorer', () => show_view('files')],
  ['agents', () => show_view('agents')],
  ['settings', () => show_view('settings')],
  ['chat', focus_chat],
  ['closeTab', close_active_tab],
]);

/** Takes the key away from the web view and does nothing with it. */
const swallow: Action = () => {};

function user_action(press: KeyPress): Action | null {
  const { keybindings } = SettingsStore.getState();
  const binding = keybindings.find(({ keys }) => match_shortcut(press, keys));

  return binding ? (bound_actions.get(binding.id) ?? swallow) : null;
}

function built_in_action({ key, ctrlKey, metaKey, shiftKey }: KeyPress): Action | null {
  if (!ctrlKey && !metaKey) return null;

  const letter = key.toLowerCase();
  if (letter === (shiftKey ? 'p' : 'k')) return open_palette;
  if (letter === 'n' && !shiftKey) return swallow;
  return key === 'o' ? open_folder : null;
}

export function handle_global_key(event: KeyboardEvent): void {
  const action = user_action(event) ?? built_in_action(event);
  if (!action) return;

  event.preventDefault();
  action();
}
