import { log_mark } from '@/agent/local/agent_loop';
import { type ChatMessage, zub_agent_name } from '@/chat/history/chat_message';

/**
 * The local agent's reply opens with the log of its tool calls, which an empty line ends.
 * Commands and paths are not Markdown, so the log is drawn apart from the answer.
 */
export function split_agent_log({ agent, content }: ChatMessage): { log: string; answer: string } {
  if (agent !== zub_agent_name || !content.startsWith(log_mark))
    return { log: '', answer: content };

  const end = content.indexOf('\n\n', content.lastIndexOf(`\n${log_mark}`));
  if (end < 0) return { log: content.trimEnd(), answer: '' };
  return { log: content.slice(0, end), answer: content.slice(end) };
}
