/** "build" only chooses who answers; to the model it is an ordinary request. */
export function request_mode(chat_mode: string): string {
  return chat_mode === 'build' ? 'auto' : chat_mode;
}
