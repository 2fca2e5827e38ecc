import { GitCompare, X } from 'lucide-react';
import { cx } from '@/kit/cx';
import { IconButton } from '@/kit/IconButton';
import { on_demand } from '@/kit/on_demand';
import { SettingsStore } from '@/state/settings_store';
import { use_translate } from '@/state/translate';
import { active_tab, patch_tab, WorkspaceStore } from '@/state/workspace_store';
import { TabStrip } from './TabStrip';
import { close_all_tabs } from './tab_actions';
import { use_autosave } from './use_autosave';
import { WelcomeScreen } from './WelcomeScreen';

const CodeEditor = on_demand(() => import('./CodeEditor').then((part) => part.CodeEditor));

export function EditorPanel() {
  const t = use_translate();
  const path = WorkspaceStore((state) => active_tab(state)?.path);
  const is_comparing = WorkspaceStore((state) => active_tab(state)?.diff === true);
  const cursor = SettingsStore((state) => state.cursor);
  const on_focus_lost = use_autosave();

  return (
    <section
      id="editor-panel"
      aria-label="Редактор"
      onBlur={on_focus_lost}
      className="flex h-full flex-col"
    >
      <div className="flex h-12 shrink-0 items-center gap-1 px-3">
        <TabStrip />
        <div className="flex-1" />

        {path && (
          <IconButton
            title={t('diff')}
            active={is_comparing}
            onClick={() => patch_tab(path, { diff: !is_comparing })}
          >
            <GitCompare size={14} />
          </IconButton>
        )}
        <IconButton title={t('closeTab')} onClick={close_all_tabs}>
          <X size={14} />
        </IconButton>
      </div>

      {/* Isolated, since the editor's own layers would otherwise rise above dialogs and menus. */}
      <div className={cx('isolate min-h-0 flex-1 overflow-hidden', `cur-${cursor}`)}>
        {path ? <CodeEditor path={path} /> : <WelcomeScreen />}
      </div>
    </section>
  );
}
