import { ConversationStore } from '@/chat/history/conversation';
import { SendingStore } from '@/chat/sending/sending_store';
import { Spinner } from '@/kit/Spinner';
import { use_translate } from '@/state/translate';
import { MessageRow } from './MessageRow';
import { use_follow_end } from './use_follow_end';

function SearchProgress() {
  const t = use_translate();
  const searching = SendingStore((state) => state.searching);
  if (!searching) return null;

  return (
    <p className="flex items-center gap-2 text-[12px] text-mute">
      <Spinner />
      {t('webSearching')}
    </p>
  );
}

export function MessageList() {
  const entries = ConversationStore((state) => state.entries);
  const scroller = use_follow_end(entries.at(-1)?.id);

  return (
    // Contained, so that typing in the composer never lays the conversation out again.
    <div
      ref={scroller}
      id="chat-messages"
      className="my-2 flex-1 overflow-y-auto px-5 [contain:strict]"
    >
      <div className="mx-auto max-w-[760px] space-y-5 py-4">
        {entries.map((entry) => (
          <MessageRow key={entry.id} entry={entry} />
        ))}
        <SearchProgress />
      </div>
    </div>
  );
}
