import { useEffect } from 'react';
import { SubagentPanel } from '@/agent/local/SubagentPanel';
import { use_window_event } from '@/kit/use_window_event';
import { WorkspaceStore } from '@/state/workspace_store';
import { enter_project, note_offline, note_online, start_chat } from './chat_lifecycle';
import { Composer } from './composer/Composer';
import { ErrorBanner } from './ErrorBanner';
import { ConversationStore } from './history/conversation';
import { MessageList } from './messages/MessageList';
import { StartScreen } from './StartScreen';

/** The conversation of the open project. There is one for the life of the signed-in window. */
export function ChatPanel() {
  const workspace = WorkspaceStore((state) => state.workspace);
  const is_empty = ConversationStore((state) => state.entries.length === 0);

  useEffect(start_chat, []);
  useEffect(() => enter_project(workspace), [workspace]);
  use_window_event('offline', note_offline);
  use_window_event('online', note_online);

  if (is_empty) return <StartScreen />;

  return (
    <div className="flex h-full flex-col">
      <MessageList />

      <div className="mx-auto w-full max-w-[792px] space-y-2 px-4 pb-4">
        <SubagentPanel />
        <ErrorBanner />
        <Composer docked />
      </div>
    </div>
  );
}
