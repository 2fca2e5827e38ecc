import { Panel, PanelGroup, PanelResizeHandle } from 'react-resizable-panels';
import { ChatPanel } from '@/chat/ChatPanel';
import { cx } from '@/kit/cx';
import { WorkspaceStore } from '@/state/workspace_store';
import { EditorPanel } from '@/workbench/editor/EditorPanel';
import { TerminalDrawer } from '@/workbench/terminal/TerminalDrawer';

// The border is drawn over the content, whose own fill would otherwise cover it in the corners.
const box_class = cx(
  'relative h-full rounded-2xl bg-panel p-px',
  'after:pointer-events-none after:absolute after:inset-0 after:rounded-[inherit] after:border after:border-line',
);

/** The chat, and beside it the editor while any tab is open. */
export function SplitArea() {
  const has_tabs = WorkspaceStore((state) => state.tabs.length > 0);

  return (
    <PanelGroup direction="horizontal" autoSaveId="brivel2-main" className="min-w-0 flex-1">
      <Panel id="chat" order={1} minSize={30} defaultSize={has_tabs ? 46 : 100}>
        <div className={box_class}>
          {/* Clipped, not hidden: nothing may scroll the closed drawer back into sight.
              Square, because a rounded clip over a scrolling list slows every frame. */}
          <div className="relative h-full overflow-clip">
            <ChatPanel />
            <TerminalDrawer />
          </div>
        </div>
      </Panel>

      {has_tabs && (
        <>
          <PanelResizeHandle className="w-3" />
          <Panel id="editor" order={2} minSize={25} defaultSize={54}>
            <div className={cx(box_class, 'overflow-hidden')}>
              <EditorPanel />
            </div>
          </Panel>
        </>
      )}
    </PanelGroup>
  );
}
