import type { ComponentProps } from 'react';
import { cx } from '@/kit/cx';
import { ErrorLine } from '@/kit/ErrorLine';

/** Small print. */
export function Note({ className, ...rest }: ComponentProps<'p'>) {
  return <p className={cx('text-[12px] text-mute', className)} {...rest} />;
}

interface OutcomeProps {
  notice?: string | null;
  error?: string | null;
  className?: string;
}

/** How the last action went. Takes no room while there is nothing to say. */
export function Outcome({ notice, error, className }: OutcomeProps) {
  if (!notice && !error) return null;

  return (
    <div className={cx('flex flex-col gap-3', className)}>
      {notice && (
        <p role="status" className="break-words text-[12px] text-notice">
          {notice}
        </p>
      )}
      {error && <ErrorLine className="whitespace-pre-wrap">{error}</ErrorLine>}
    </div>
  );
}
