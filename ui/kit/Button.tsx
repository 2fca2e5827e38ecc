import type { ComponentProps } from 'react';
import { cx } from './cx';

const variants = {
  outline: 'border border-line2 enabled:hover:bg-hover',
  danger: 'border border-line2 text-error enabled:hover:bg-hover',
  accent: 'bg-accent text-on-accent enabled:hover:opacity-90',
  solid: 'bg-fg font-medium text-bg enabled:hover:opacity-90',
};

const sizes = {
  tiny: 'h-6 px-2 text-[10.5px]',
  small: 'h-7 px-2.5 text-[12px]',
  normal: 'h-8 px-3',
};

interface Props extends ComponentProps<'button'> {
  variant?: keyof typeof variants;
  size?: keyof typeof sizes;
}

export function Button({ variant = 'outline', size = 'normal', className, ...rest }: Props) {
  return (
    <button
      type="button"
      className={cx(
        'inline-flex shrink-0 items-center justify-center gap-1.5 whitespace-nowrap rounded-md transition disabled:opacity-50',
        variants[variant],
        sizes[size],
        className,
      )}
      {...rest}
    />
  );
}
