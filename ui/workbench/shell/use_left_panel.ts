import { useEffect, useState } from 'react';
import { WorkspaceStore } from '@/state/workspace_store';

const storage_key = 'zub.ui.explorer';

function was_open(): boolean {
  try {
    return localStorage.getItem(storage_key) === '1';
  } catch {
    return false;
  }
}

function remember(open: boolean) {
  try {
    localStorage.setItem(storage_key, open ? '1' : '0');
  } catch {
    // Without storage the choice holds for this run only.
  }
}

export interface LeftPanelSwitch {
  open: boolean;
  set_open(open: boolean): void;
}

/** Whether the left panel is open. It opens by itself whenever a tab is added. */
export function use_left_panel(): LeftPanelSwitch {
  const [open, set_open] = useState(was_open);

  useEffect(() => remember(open), [open]);
  useEffect(
    () =>
      WorkspaceStore.subscribe((state, previous) => {
        if (state.tabs.length > previous.tabs.length) set_open(true);
      }),
    [],
  );

  return { open, set_open };
}
