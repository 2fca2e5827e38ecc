import type { ComponentProps } from 'react';
import { cx } from './cx';

interface Props extends ComponentProps<'button'> {
  /** The tooltip, and the accessible name. */
  title: string;
  /** Given only for a button that switches something on and off. */
  active?: boolean;
}

export function IconButton({ title, active, className, ...rest }: Props) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={active}
      className={cx(
        'grid size-7 shrink-0 place-items-center rounded-md transition-colors disabled:opacity-40',
        active ? 'bg-hover text-fg' : 'text-mute enabled:hover:bg-hover enabled:hover:text-fg',
        className,
      )}
      {...rest}
    />
  );
}
