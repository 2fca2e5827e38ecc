import type { ComponentProps } from 'react';
import { cx } from './cx';

interface Props extends ComponentProps<'button'> {
  /** The tooltip, and the accessible name. */
  title: string;
  /** Given only for a button that switches something on and off. */
  active?: boolean;
  /** 1.5 rem square, for a dense list of controls; dimmed further while disabled. */
  small?: boolean;
}

export function IconButton({ title, active, small = false, className, ...rest }: Props) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={active}
      className={cx(
        'grid shrink-0 place-items-center rounded-md transition-colors',
        small ? 'size-6 disabled:opacity-30' : 'size-7 disabled:opacity-40',
        active ? 'bg-hover text-fg' : 'text-mute enabled:hover:bg-hover enabled:hover:text-fg',
        className,
      )}
      {...rest}
    />
  );
}
