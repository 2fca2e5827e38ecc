import { reject_pending_reviews } from '@/agent/review/patch_review';
import { ComposerStore, composed_prompt } from '@/chat/composer/composer_store';
import { stop_chat_turns } from '@/chat/engine/generation';
import type { ChatImage, ChatMessage } from '@/chat/history/chat_message';
import { open_thread, type Thread } from '@/chat/history/thread';
import { make_banner, show_banner } from './banner';
import { take_chat_road } from './chat_road';
import { local_agent_task, take_local_road } from './local_road';
import type { Send } from './road';
import { is_busy, SendingStore } from './sending_store';
import { take_server_road } from './server_road';

/** Empties the composer and gives its images, unless it holds the start of another message. */
function take_from_composer(prompt: string): ChatImage[] {
  const composer = ComposerStore.getState();
  if (composed_prompt(composer) !== prompt) return [];

  ComposerStore.setState({ input: '', attachments: [] });
  return composer.attachments;
}

/** Adds the question, unless it is being asked again. Gives the conversation up to it. */
function ask(thread: Thread, question: ChatMessage, retry: boolean): ChatMessage[] {
  const { messages } = thread;
  const last_asked = messages.findLastIndex((message) => message.role === 'user');
  if (retry && messages[last_asked]?.content === question.content) {
    return messages.slice(0, last_asked + 1);
  }

  thread.add_message(question);
  return [...messages, question];
}

function take_road(send: Send): Promise<void> {
  if (ComposerStore.getState().server_agent_on) return take_server_road(send);

  const task = local_agent_task(send.prompt);
  return task === null ? take_chat_road(send) : take_local_road(send, task);
}

/** Sends `text`, or else what the composer holds. Settles when the reply has ended. */
export async function send_message(text?: string, retry = false): Promise<void> {
  const prompt = text?.trim() ?? composed_prompt(ComposerStore.getState());
  if (prompt === '' || is_busy(SendingStore.getState())) return;

  SendingStore.setState({ last_prompt: prompt });
  if (!navigator.onLine) return show_banner(make_banner('offline'));

  const current_abort = new AbortController();
  const images = take_from_composer(prompt);
  SendingStore.setState({ current_abort });
  show_banner(null);

  try {
    const thread = await open_thread();
    const history = ask(thread, { role: 'user', content: prompt, images }, retry);
    await take_road({ prompt, history, thread, signal: current_abort.signal });
  } finally {
    SendingStore.setState({ current_abort: null });
  }
}

export function stop_reply(): void {
  stop_chat_turns();
  SendingStore.getState().current_abort?.abort();
  reject_pending_reviews();
}
