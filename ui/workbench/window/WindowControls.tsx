import { Minus, Square, X } from 'lucide-react';
import { HostWindow } from '@/bridge/host_window';
import { cx } from '@/kit/cx';
import { request_close } from './close_flow';

const plain_hover = 'hover:bg-hover hover:text-fg';

const controls = [
  { title: 'Свернуть', icon: <Minus size={13} />, hover: plain_hover, act: HostWindow.minimize },
  {
    title: 'Развернуть',
    icon: <Square size={10} />,
    hover: plain_hover,
    act: HostWindow.toggle_maximize,
  },
  {
    title: 'Закрыть',
    icon: <X size={13} />,
    hover: 'hover:bg-red-500/80 hover:text-white',
    act: request_close,
  },
];

export function WindowControls({ className }: { className?: string }) {
  return (
    <div className={cx('flex items-center gap-0.5', className)}>
      {controls.map(({ title, icon, hover, act }) => (
        <button
          key={title}
          type="button"
          title={title}
          aria-label={title}
          onClick={() => act()}
          className={cx('grid size-7 place-items-center rounded-full text-mute transition', hover)}
        >
          {icon}
        </button>
      ))}
    </div>
  );
}
