import type { ReactNode } from 'react';

/** A quiet line that stands in a panel while it has nothing to list. */
export function PanelNote({ children }: { children: ReactNode }) {
  return <p className="px-4 py-2 text-[12px] text-mute">{children}</p>;
}

export function NoWorkspaceNote() {
  return <PanelNote>Сначала откройте папку</PanelNote>;
}
