import { memo } from 'react';
import type { ChatMessage } from '@/chat/history/chat_message';
import type { Entry } from '@/chat/history/conversation';
import { DraftStore } from '@/chat/history/drafts';
import { ReplyView } from './ReplyView';

function UserBubble({ message }: { message: ChatMessage }) {
  return (
    <article
      data-role="user"
      className="ml-auto w-fit max-w-[85%] rounded-lg border border-line bg-panel2 px-3.5 py-2"
    >
      <div className="flex flex-wrap gap-2 py-1.5 empty:hidden">
        {message.images?.map(({ name, dataUrl }, index) => (
          <img key={index} src={dataUrl} alt={name} className="h-24 rounded-[10px] object-cover" />
        ))}
      </div>
      <p className="whitespace-pre-wrap break-words leading-relaxed">{message.content}</p>
    </article>
  );
}

export const MessageRow = memo(function MessageRow({ entry }: { entry: Entry }) {
  const draft = DraftStore((state) => state.drafts[entry.id]);

  if (entry.message.role === 'user') return <UserBubble message={entry.message} />;
  return <ReplyView message={draft ?? entry.message} growing={draft !== undefined} />;
});
