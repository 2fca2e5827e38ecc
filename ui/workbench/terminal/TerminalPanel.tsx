import { useEffect, useRef, useState } from 'react';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { mount_terminal } from './mount_terminal';

/** Follows the setting only outside the settings view, so that a half-typed name is never run. */
function use_settled_shell(): string {
  const typed = SettingsStore((state) => state.termShell);
  const in_settings = WorkspaceStore((state) => state.view === 'settings');
  const [settled, set_settled] = useState(typed);

  if (!in_settings && settled !== typed) set_settled(typed);
  return settled;
}

export function TerminalPanel({ cwd }: { cwd: string }) {
  const element = useRef<HTMLDivElement>(null);
  const shell = use_settled_shell();

  useEffect(() => {
    if (element.current) return mount_terminal(element.current, cwd, shell);
  }, [cwd, shell]);

  return <div ref={element} className="min-h-0 flex-1 overflow-hidden" />;
}
