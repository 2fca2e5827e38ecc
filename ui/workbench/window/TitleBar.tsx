import type { ReactNode } from 'react';
import { DragRegion } from '@/kit/DragRegion';
import { WindowControls } from './WindowControls';

export function TitleBar({ children }: { children?: ReactNode }) {
  return (
    <DragRegion id="title-bar" className="flex h-10 shrink-0 items-center pr-2 pl-4">
      {children}
      <WindowControls className="ml-auto" />
    </DragRegion>
  );
}
