import { cx } from '@/kit/cx';

const looks = {
  off: { label: 'Не подключено', color: 'bg-mute/50' },
  connecting: { label: 'Подключение…', color: 'animate-pulse bg-warning' },
  connected: { label: 'Подключено', color: 'bg-success' },
  error: { label: 'Ошибка', color: 'bg-error' },
};

export function StatusDot({ state }: { state: keyof typeof looks }) {
  const { label, color } = looks[state];
  return (
    <span role="img" aria-label={label} className={cx('size-2 shrink-0 rounded-full', color)} />
  );
}
