import { X } from 'lucide-react';
import type { WheelEvent } from 'react';
import { useShallow } from 'zustand/react/shallow';
import { base_name } from '@/base/paths';
import { cx } from '@/kit/cx';
import { scroll_into_view } from '@/kit/scroll_into_view';
import { is_dirty } from '@/state/tabs';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { close_tab } from './tab_actions';

function TabButton({ path }: { path: string }) {
  const t = use_translate();
  const name = base_name(path);
  const is_active = WorkspaceStore((state) => state.active === path);
  const is_unsaved = WorkspaceStore(({ tabs }) =>
    tabs.some((tab) => tab.path === path && is_dirty(tab)),
  );

  return (
    <div
      ref={is_active ? scroll_into_view : null}
      className={cx(
        'flex h-7 shrink-0 whitespace-nowrap rounded-full text-[12px] transition-colors',
        is_active ? 'bg-panel2 text-fg shadow-sm' : 'text-mute hover:text-fg',
      )}
    >
      <button
        type="button"
        role="tab"
        title={path}
        aria-selected={is_active}
        onClick={() => WorkspaceStore.setState({ active: path })}
        className="flex items-center gap-1.5 pl-3"
      >
        {is_unsaved && (
          <span
            role="img"
            aria-label="Не сохранено"
            className="size-[6px] rounded-full bg-accent"
          />
        )}
        {name}
      </button>
      <button
        type="button"
        aria-label={`${t('closeTab')}: ${name}`}
        onClick={() => close_tab(path)}
        className="pr-2.5 pl-1.5 opacity-40 hover:opacity-100"
      >
        <X size={11} />
      </button>
    </div>
  );
}

/** A scroll bar would lie over the tabs and take their clicks, so the wheel scrolls instead. */
function scroll_sideways(event: WheelEvent) {
  event.currentTarget.scrollLeft += event.deltaY;
}

export function TabStrip() {
  const paths = WorkspaceStore(useShallow((state) => state.tabs.map((tab) => tab.path)));

  return (
    <div
      role="tablist"
      onWheel={scroll_sideways}
      className="flex min-w-0 select-none gap-0.5 overflow-x-auto rounded-full border border-line bg-bg/60 p-1 [scrollbar-width:none]"
    >
      {paths.map((path) => (
        <TabButton key={path} path={path} />
      ))}
    </div>
  );
}
