export const chat_input_id = 'chat-input';

export function focus_chat(): void {
  document.getElementById(chat_input_id)?.focus();
}
