import { Search, Timer } from 'lucide-react';
import { DragRegion } from '@/kit/DragRegion';
import { Logo } from '@/kit/Logo';
import { open_palette } from '@/workbench/palette/open_palette';
import { AccountFooter } from './AccountFooter';
import { ProjectLists } from './ProjectLists';
import { SidebarRow } from './sidebar_rows';

export function Sidebar() {
  return (
    <nav
      id="app-sidebar"
      className="flex w-64 shrink-0 select-none flex-col border-line border-r bg-panel"
    >
      <DragRegion className="flex h-12 shrink-0 items-center gap-2 px-4 font-semibold tracking-tight">
        <Logo />
        Zub Zido
      </DragRegion>

      <div className="flex flex-col gap-0.5 px-2">
        <SidebarRow
          id="sb-search"
          icon={<Search size={15} />}
          label="Поиск"
          hint="Ctrl+K"
          onClick={open_palette}
        />
        <SidebarRow
          disabled
          icon={<Timer size={15} />}
          label="Автоматизации"
          hint="скоро"
          title="Появится в следующей версии"
        />
      </div>

      <ProjectLists />
      <AccountFooter />
    </nav>
  );
}
