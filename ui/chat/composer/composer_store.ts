import { create } from 'zustand';
import type { ChatImage } from '@/chat/history/chat_message';
import { translate } from '@/state/translate';

interface ComposerState {
  input: string;
  attachments: ChatImage[];
  /** Why the last image could not be attached. */
  notice: string;
  /** The open file goes along with the message. */
  context_on: boolean;
  web_on: boolean;
  server_agent_on: boolean;
}

export const ComposerStore = create<ComposerState>()(() => ({
  input: '',
  attachments: [],
  notice: '',
  context_on: true,
  web_on: false,
  server_agent_on: false,
}));

export function has_images(state: ComposerState): boolean {
  return state.attachments.length > 0;
}

/** Empty while there is nothing to send. */
export function composed_prompt(state: ComposerState): string {
  return state.input.trim() || (has_images(state) ? translate('describeImage') : '');
}

export function toggle_option(name: 'context_on' | 'web_on' | 'server_agent_on'): void {
  ComposerStore.setState((state) => ({ [name]: !state[name] }));
}
