import type { ComponentProps } from 'react';
import { cx } from '@/kit/cx';

export function LoginInput({ className, ...rest }: ComponentProps<'input'>) {
  return (
    <input
      spellCheck={false}
      className={cx(
        'h-11 rounded-2xl border border-stark/10 bg-stark/[.04] px-4 outline-none placeholder:text-mute focus:border-stark/30',
        className,
      )}
      {...rest}
    />
  );
}

export function LoginButton({ className, ...rest }: ComponentProps<'button'>) {
  return (
    <button
      type="button"
      className={cx(
        'flex h-11 items-center justify-center gap-2 bg-stark font-medium text-[14px] text-on-stark transition-opacity',
        className,
      )}
      {...rest}
    />
  );
}
