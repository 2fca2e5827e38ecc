import type { CompletionMessage, ModelMessage } from '@/bridge/chat_records';
import { user_message } from './model_tool';

/** The host fails an empty stream with this very text. */
export const empty_answer_text = 'Модель Zub не дала ответа. Попробуйте ещё раз.';

export const empty_after_tools_text =
  'Модель Zub не дала ответа после работы инструментов. Попробуйте переформулировать запрос или повторить.';

const reminder = 'Дай итоговый ответ на основе результатов инструментов.';

export function is_empty_answer(answer: CompletionMessage): boolean {
  return !answer.content?.trim() && !answer.tool_calls?.length;
}

/** A model that falls silent after its tools is asked once more. The reminder is not kept. */
export async function with_empty_answer_retry(
  call: (messages: ModelMessage[]) => Promise<CompletionMessage>,
  messages: ModelMessage[],
  after_tools: boolean,
): Promise<CompletionMessage> {
  const answer = await call(messages);
  if (!after_tools || !is_empty_answer(answer)) return answer;

  return call([...messages, user_message(reminder)]);
}
