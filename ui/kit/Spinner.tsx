import { LoaderCircle } from 'lucide-react';
import { cx } from './cx';

export function Spinner({ size = 13, className }: { size?: number; className?: string }) {
  return <LoaderCircle size={size} className={cx('shrink-0 animate-spin', className)} />;
}
