import { useEffect, useState } from 'react';
import { listen_page_event } from '@/base/page_events';
import type { TaskSummary } from '@/bridge/history_records';
import { host_invoke } from '@/bridge/host';
import { use_request } from '@/kit/use_request';
import { CommandPalette } from '@/workbench/palette/CommandPalette';
import { fixed_commands, task_command } from './palette_commands';

/** Opens the palette on request, with the user's tasks ahead of the fixed commands. */
export function ShellPalette({ open_left_panel }: { open_left_panel(): void }) {
  const [open, set_open] = useState(false);
  const { value: tasks, track } = use_request<TaskSummary[]>();

  useEffect(() => listen_page_event('zub-palette', () => set_open(true)), []);
  useEffect(() => {
    if (open) track(host_invoke('history_tasks'));
  }, [open, track]);

  if (!open) return null;

  const commands = [...(tasks ?? []).map(task_command), ...fixed_commands(open_left_panel)];
  return <CommandPalette commands={commands} onClose={() => set_open(false)} />;
}
