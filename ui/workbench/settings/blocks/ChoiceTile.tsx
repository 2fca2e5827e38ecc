import type { ComponentProps } from 'react';
import { cx } from '@/kit/cx';

/** One of several large buttons, of which the chosen has an accent border. */
export function ChoiceTile({
  chosen,
  className,
  ...rest
}: ComponentProps<'button'> & { chosen: boolean }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      className={cx(
        'min-w-0 overflow-hidden rounded-lg border text-left text-[12px] transition-colors',
        chosen ? 'border-accent' : 'border-line2 hover:bg-hover',
        className,
      )}
      {...rest}
    />
  );
}
