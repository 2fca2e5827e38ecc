import { Folder, FolderPlus } from 'lucide-react';
import type { ReactNode } from 'react';
import { base_name } from '@/base/paths';
import { open_folder } from '@/state/projects';
import { WorkspaceStore } from '@/state/workspace_store';
import { ProjectButton, SmallIconButton, TaskRow } from './sidebar_rows';
import { known_projects } from './tasks';
import { use_pins } from './use_pins';
import { use_tasks } from './use_tasks';

function Section({
  title,
  action,
  children,
}: {
  title: string;
  action?: ReactNode;
  children: ReactNode;
}) {
  return (
    <section aria-label={title} className="flex flex-col gap-0.5">
      <div className="flex items-center justify-between px-2.5 pt-4 pb-1 text-[11.5px] text-mute">
        <h2>{title}</h2>
        {action}
      </div>
      {children}
    </section>
  );
}

function Note({ children }: { children: ReactNode }) {
  return <p className="px-2.5 text-[12.5px] text-mute">{children}</p>;
}

function NoTasks({ failed, onRetry }: { failed: boolean; onRetry(): void }) {
  if (!failed) return <Note>Задач пока нет</Note>;

  return (
    <Note>
      <span className="text-error">
        Не удалось загрузить задачи{' '}
        <button type="button" onClick={onRetry} className="underline">
          Повторить
        </button>
      </span>
    </Note>
  );
}

export function ProjectLists() {
  const workspace = WorkspaceStore((state) => state.workspace);
  const { tasks, failed, refresh } = use_tasks(workspace);
  const { pins, toggle_pin } = use_pins();

  const projects = known_projects(workspace, tasks);
  const unpinned = tasks.map((task) => task.workspace).filter((path) => !pins.includes(path));

  const task_row = (path: string) => (
    <TaskRow
      key={path}
      path={path}
      task={tasks.find((task) => task.workspace === path)}
      pinned={pins.includes(path)}
      onTogglePin={toggle_pin}
    />
  );

  return (
    <div className="min-h-0 flex-1 overflow-y-auto px-2 pb-2">
      {pins.length > 0 && <Section title="Закреплённые">{pins.map(task_row)}</Section>}

      <Section
        title="Проекты"
        action={
          <SmallIconButton title="Открыть папку" onClick={open_folder}>
            <FolderPlus size={13} />
          </SmallIconButton>
        }
      >
        {projects.length === 0 && <Note>Нет открытых проектов</Note>}
        {projects.map((path) => (
          <ProjectButton
            key={path}
            path={path}
            label={base_name(path)}
            icon={<Folder size={14} className="text-mute" />}
          />
        ))}
      </Section>

      <Section title="Задачи">
        {tasks.length === 0 && <NoTasks failed={failed} onRetry={refresh} />}
        {unpinned.map(task_row)}
      </Section>
    </div>
  );
}
