import { X } from 'lucide-react';
import { dismiss_toast, ToastStore } from '@/state/toasts';
import { cx } from './cx';

export function ToastView() {
  const toasts = ToastStore((state) => state.items);
  if (toasts.length === 0) return null;

  return (
    <div
      role="status"
      aria-live="polite"
      className="fixed right-4 bottom-4 z-[100] flex max-w-[min(380px,100vw_-_2rem)] flex-col gap-2"
    >
      {toasts.map(({ id, kind, text }) => (
        <div
          key={id}
          className={cx(
            'flex items-start gap-2 rounded-lg border bg-panel px-3 py-2.5 text-[12.5px] shadow-lg',
            kind === 'error' ? 'border-red-500/40 text-soft-error' : 'border-line2 text-fg',
          )}
        >
          <span className="min-w-0 flex-1 break-words">{text}</span>
          <button
            type="button"
            title="Закрыть"
            aria-label="Закрыть"
            onClick={() => dismiss_toast(id)}
            className="mt-[3px] text-mute hover:text-fg"
          >
            <X size={13} />
          </button>
        </div>
      ))}
    </div>
  );
}
