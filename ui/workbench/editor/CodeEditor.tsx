import { useEffect, useLayoutEffect, useRef } from 'react';
import { useShallow } from 'zustand/react/shallow';
import { SettingsStore } from '@/state/settings_store';
import { find_tab } from '@/state/tabs';
import { WorkspaceStore } from '@/state/workspace_store';
import { editor_options, pick_editor_settings } from './editor_options';
import { TabEditor } from './TabEditor';

/** Typing does not render this: the text goes between the editor and the store directly. */
export function CodeEditor({ path }: { path: string }) {
  const parent = useRef<HTMLDivElement>(null);
  const editor = useRef<TabEditor>(null);

  const settings = SettingsStore(useShallow(pick_editor_settings));
  const is_comparing = WorkspaceStore(({ tabs }) => find_tab(tabs, path)?.diff === true);
  const is_unreadable = WorkspaceStore(({ tabs }) => find_tab(tabs, path)?.unreadable === true);
  const reveal = WorkspaceStore((state) => state.reveal);
  const tab_count = WorkspaceStore((state) => state.tabs.length);

  useLayoutEffect(() => {
    const tab = find_tab(WorkspaceStore.getState().tabs, path);
    if (!tab || !parent.current) return;

    // The comparison's buttons are worded once, when the editor is made.
    const options = editor_options(SettingsStore.getState());
    const created = new TabEditor(parent.current, tab, options);
    editor.current = created;
    return () => created.destroy();
  }, [path, is_comparing, is_unreadable]);

  useLayoutEffect(() => {
    editor.current?.configure(editor_options(settings));
  }, [settings]);

  useEffect(() => {
    if (reveal?.path === path) editor.current?.reveal(reveal);
  }, [reveal, path, tab_count]);

  return <div ref={parent} className="h-full" />;
}
