import type { ReactNode } from 'react';

interface Props {
  title: ReactNode;
  description?: ReactNode;
  /** The control. */
  children: ReactNode;
}

export function SettingRow({ title, description, children }: Props) {
  return (
    <div className="flex items-center justify-between gap-8 py-4">
      <div className="min-w-0 break-words">
        <div>{title}</div>
        {description && <div className="mt-0.5 text-[12px] text-mute">{description}</div>}
      </div>
      <div className="flex shrink-0 items-center gap-2">{children}</div>
    </div>
  );
}
