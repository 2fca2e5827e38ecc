import { Pin, PinOff } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { base_name } from '@/base/paths';
import type { TaskSummary } from '@/bridge/history_records';
import { cx } from '@/kit/cx';
import { switch_project } from '@/state/projects';
import { WorkspaceStore } from '@/state/workspace_store';
import { relative_age, task_label } from './tasks';

interface RowProps extends ComponentProps<'button'> {
  icon?: ReactNode;
  label: string;
  hint?: ReactNode;
  current?: boolean;
  /** Its right end holds a pin button, which sits nearer the edge than an action's hint. */
  pinnable?: boolean;
}

export function SidebarRow({
  icon,
  label,
  hint,
  current,
  pinnable = false,
  className,
  ...rest
}: RowProps) {
  return (
    <button
      type="button"
      aria-current={current}
      className={cx(
        'flex h-8 w-full items-center rounded-lg text-left text-[13px] transition-colors disabled:cursor-not-allowed disabled:opacity-50',
        pinnable ? 'gap-2 pr-1.5 pl-2.5' : 'gap-2.5 px-2.5',
        current ? 'bg-hover text-fg' : 'text-fg/80 enabled:hover:bg-hover enabled:hover:text-fg',
        className,
      )}
      {...rest}
    >
      {icon}
      <span className="min-w-0 flex-1 truncate">{label}</span>
      {hint && <span className="text-[10.5px] text-mute">{hint}</span>}
    </button>
  );
}

export function SmallIconButton({ title, className, ...rest }: ComponentProps<'button'>) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      className={cx('grid size-5 place-items-center text-mute hover:text-fg', className)}
      {...rest}
    />
  );
}

export function ProjectButton({ path, ...rest }: RowProps & { path: string }) {
  const current = WorkspaceStore((state) => state.workspace === path);
  return (
    <SidebarRow title={path} current={current} onClick={() => switch_project(path)} {...rest} />
  );
}

interface TaskRowProps {
  path: string;
  /** A pinned project may have no history. */
  task: TaskSummary | undefined;
  pinned: boolean;
  onTogglePin(path: string): void;
}

/** Under the pointer, the age gives way to the pin button. */
export function TaskRow({ path, task, pinned, onTogglePin }: TaskRowProps) {
  return (
    <div className="group relative">
      <ProjectButton
        pinnable
        path={path}
        label={task ? task_label(task) : base_name(path)}
        className="group-hover:bg-hover"
        hint={
          <span className="block min-w-4 text-right text-[11px] group-hover:invisible group-has-[:focus-visible]:invisible">
            {relative_age(task?.last_ts)}
          </span>
        }
      />
      <SmallIconButton
        title={pinned ? 'Открепить' : 'Закрепить'}
        onClick={() => onTogglePin(path)}
        className="absolute top-1.5 right-1.5 opacity-0 group-hover:opacity-100 group-has-[:focus-visible]:opacity-100"
      >
        {pinned ? <PinOff size={12} /> : <Pin size={12} />}
      </SmallIconButton>
    </div>
  );
}
