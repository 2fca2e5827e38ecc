import { base_name } from '@/base/paths';
import type { TaskSummary } from '@/bridge/history_records';

const minute = 60;
const hour = 60 * minute;
const day = 24 * hour;
const week = 7 * day;
const year = 365 * day;

/** `ts` is in seconds since 1970, `now` in milliseconds. */
export function relative_age(ts: number | undefined, now = Date.now()): string {
  if (!ts) return '';

  const seconds = now / 1000 - ts;
  const count = (unit: number) => Math.floor(seconds / unit);

  if (seconds < minute) return 'сейчас';
  if (seconds < hour) return `${count(minute)}м`;
  if (seconds < day) return `${count(hour)}ч`;
  if (seconds < 4 * week) return `${count(day)}д`;
  if (seconds < year) return `${count(week)}н`;
  return `${count(year)}г`;
}

export function task_label(task: TaskSummary): string {
  return task.title.trim() || base_name(task.workspace);
}

/** The open workspace, then those of the tasks from the newest on, each once. */
export function known_projects(workspace: string | null, tasks: TaskSummary[]): string[] {
  const newest_first = tasks.toSorted((first, second) => second.last_ts - first.last_ts);
  const paths = newest_first.map((task) => task.workspace);

  return [...new Set(workspace ? [workspace, ...paths] : paths)];
}
