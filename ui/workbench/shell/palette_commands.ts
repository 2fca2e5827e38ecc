import { base_name } from '@/base/paths';
import type { TaskSummary } from '@/bridge/history_records';
import { focus_chat } from '@/chat/composer/focus_chat';
import { open_folder, switch_project } from '@/state/projects';
import { SettingsStore } from '@/state/settings_store';
import { refresh_tree, toggle_terminal } from '@/state/workspace_store';
import { close_active_tab, save_active_tab } from '@/workbench/editor/tab_actions';
import type { PaletteCommand } from '@/workbench/palette/CommandPalette';
import { task_label } from '@/workbench/sidebar/tasks';
import { show_view } from './actions';
import { undo_agent_change } from './agent_undo';

export function task_command(task: TaskSummary): PaletteCommand {
  return {
    id: `task:${task.workspace}`,
    title: `Задача: ${task_label(task)} · ${base_name(task.workspace)}`,
    run: () => switch_project(task.workspace),
  };
}

function toggle_light_theme() {
  const { theme, update } = SettingsStore.getState();
  update({ theme: theme === 'light' ? 'zub' : 'light' });
}

export function fixed_commands(open_left_panel: () => void): PaletteCommand[] {
  const show_panel = (view: string) => () => {
    open_left_panel();
    show_view(view);
  };

  return [
    { id: 'open', title: 'Файл: открыть папку…', run: open_folder },
    { id: 'save', title: 'Файл: сохранить', run: save_active_tab },
    { id: 'close', title: 'Файл: закрыть вкладку', run: close_active_tab },
    { id: 'explorer', title: 'Вид: проводник', run: show_panel('files') },
    { id: 'search', title: 'Вид: поиск', run: show_panel('search') },
    { id: 'git', title: 'Вид: контроль версий (git)', run: show_panel('git') },
    { id: 'problems', title: 'Вид: проблемы', run: show_panel('problems') },
    { id: 'agents', title: 'Вид: агенты', run: show_panel('agents') },
    { id: 'widgets', title: 'Вид: виджеты (музыка)', run: show_panel('widgets') },
    { id: 'settings', title: 'Настройки: открыть', run: () => show_view('settings') },
    { id: 'terminal', title: 'Вид: терминал', run: toggle_terminal },
    { id: 'theme', title: 'Настройки: светлая/тёмная тема', run: toggle_light_theme },
    { id: 'refresh', title: 'Проводник: обновить', run: refresh_tree },
    { id: 'undo-agent', title: 'Агент: отменить последнее изменение', run: undo_agent_change },
    { id: 'chat', title: 'Чат: фокус на поле ввода', run: focus_chat },
  ];
}
