import type { ComponentProps } from 'react';
import { cx } from './cx';
import { input_class } from './input_class';

interface Props extends ComponentProps<'input'> {
  /** The accessible name. */
  label: string;
  /** For what is typed letter by letter: paths, keys, addresses, numbers. */
  mono?: boolean;
}

export function TextField({ label, mono = false, className, ...rest }: Props) {
  return (
    <input
      aria-label={label}
      spellCheck={false}
      autoComplete="off"
      className={cx(input_class, 'min-w-0', mono && 'font-mono text-[12px]', className)}
      {...rest}
    />
  );
}
