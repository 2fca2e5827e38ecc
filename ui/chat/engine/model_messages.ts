import type { ContentPart, ModelMessage } from '@/bridge/chat_records';
import type { ChatImage, ChatMessage } from '@/chat/history/chat_message';

export function system_message(content: string): ModelMessage {
  return { role: 'system', content };
}

function message_content(text: string, images: ChatImage[] = []): string | ContentPart[] {
  if (images.length === 0) return text;

  const pictures = images.map(
    (image): ContentPart => ({ type: 'image_url', image_url: { url: image.dataUrl } }),
  );
  return [{ type: 'text', text }, ...pictures];
}

/** A reply goes out under its author's name, so that the agents of a team can tell who said what. */
export function model_messages(history: ChatMessage[]): ModelMessage[] {
  return history.map(({ role, content, agent, images }) => {
    const is_signed = role === 'assistant' && agent;
    return {
      role,
      content: is_signed ? `[${agent}] ${content}` : message_content(content, images),
    };
  });
}
