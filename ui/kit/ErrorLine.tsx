import type { ComponentProps } from 'react';
import { cx } from './cx';

/** A failure shown inside the panel that it belongs to. */
export function ErrorLine({ className, ...rest }: ComponentProps<'div'>) {
  return (
    <div
      role="alert"
      className={cx(
        'shrink-0 break-words rounded-md border border-error/30 px-2 py-1.5 text-[11px] text-error',
        className,
      )}
      {...rest}
    />
  );
}
