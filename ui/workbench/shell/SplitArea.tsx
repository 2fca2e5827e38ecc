import type { ReactNode } from 'react';
import { Panel, PanelGroup, PanelResizeHandle } from 'react-resizable-panels';
import { WorkspaceStore } from '@/state/workspace_store';
import { EditorPanel } from '@/workbench/editor/EditorPanel';
import { TerminalDrawer } from '@/workbench/terminal/TerminalDrawer';

function Box({ children }: { children: ReactNode }) {
  return (
    <div className="relative h-full overflow-clip rounded-2xl border border-line bg-panel">
      {children}
    </div>
  );
}

/** The chat, and beside it the editor while any tab is open. */
export function SplitArea() {
  const has_tabs = WorkspaceStore((state) => state.tabs.length > 0);

  return (
    <PanelGroup direction="horizontal" autoSaveId="brivel2-main" className="min-w-0 flex-1">
      <Panel id="chat" order={1} minSize={30} defaultSize={has_tabs ? 46 : 100}>
        <Box>
          <TerminalDrawer />
        </Box>
      </Panel>

      {has_tabs && (
        <>
          <PanelResizeHandle className="w-3" />
          <Panel id="editor" order={2} minSize={25} defaultSize={54}>
            <Box>
              <EditorPanel />
            </Box>
          </Panel>
        </>
      )}
    </PanelGroup>
  );
}
