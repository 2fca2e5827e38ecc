import { useEffect, useRef } from 'react';
import { SettingsStore } from '@/state/settings_store';
import { is_dirty } from '@/state/tabs';
import { active_tab, WorkspaceStore } from '@/state/workspace_store';
import { save_tab } from './tab_actions';

const autosave_delay_ms = 1000;

function dirty_active_path(): string | null {
  const tab = active_tab(WorkspaceStore.getState());
  return tab && is_dirty(tab) ? tab.path : null;
}

/** Saves as the setting says. Gives back the handler for the focus leaving any part of the panel. */
export function use_autosave(): () => void {
  const autosave = SettingsStore((state) => state.autosave);

  // Never cancelled but by the next edit: a save that is due must outlive a switch to a clean tab.
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);

  useEffect(() => {
    if (autosave !== 'afterDelay') return;

    function schedule_save() {
      const path = dirty_active_path();
      if (!path) return;

      clearTimeout(timer.current);
      timer.current = setTimeout(() => save_tab(path), autosave_delay_ms);
    }

    schedule_save();
    return WorkspaceStore.subscribe((state, previous) => {
      if (active_tab(state)?.content !== active_tab(previous)?.content) schedule_save();
    });
  }, [autosave]);

  return () => {
    const path = dirty_active_path();
    if (path && autosave === 'onFocusChange') save_tab(path);
  };
}
