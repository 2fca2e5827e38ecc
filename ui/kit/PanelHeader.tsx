import type { ReactNode } from 'react';

export function PanelHeader({ children, right }: { children: ReactNode; right?: ReactNode }) {
  return (
    <div className="flex h-10 shrink-0 items-center justify-between gap-2 px-4">
      <h2 className="truncate font-medium text-[11px] text-mute uppercase tracking-[0.08em]">
        {children}
      </h2>
      <div className="flex items-center gap-0.5">{right}</div>
    </div>
  );
}
