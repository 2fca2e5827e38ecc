import { type ClipboardEvent, type KeyboardEvent, useEffect } from 'react';
import { server_agent_model } from '@/agent/server/server_agent';
import { selected_model } from '@/chat/sending/selection';
import { send_message } from '@/chat/sending/send';
import { is_busy, SendingStore } from '@/chat/sending/sending_store';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { ComposerStore, has_images } from './composer_store';
import { chat_input_id } from './focus_chat';
import { take_pasted_images } from './pasted_images';
import { warm_model } from './warm_up';

function on_key_down(event: KeyboardEvent) {
  if (event.key !== 'Enter' || event.shiftKey || event.nativeEvent.isComposing) return;

  event.preventDefault();
  send_message();
}

function on_paste(event: ClipboardEvent) {
  if (take_pasted_images(event.clipboardData)) event.preventDefault();
}

/** The first message moves the composer to the dock, and the user is still typing in it. */
function take_unclaimed_focus(field: HTMLTextAreaElement | null) {
  if (document.activeElement === document.body) field?.focus();
}

function use_warm_up(text: string) {
  const agent_model = WorkspaceStore((state) => selected_model(state).id);
  const model = ComposerStore((state) =>
    state.server_agent_on ? server_agent_model : agent_model,
  );

  useEffect(() => {
    const hasImage = has_images(ComposerStore.getState());
    warm_model({ text, model, hasImage, busy: is_busy(SendingStore.getState()), signedIn: true });
  }, [text, model]);
}

/** The only view that a keystroke redraws. */
export function ChatInput() {
  const t = use_translate();
  const input = ComposerStore((state) => state.input);
  use_warm_up(input);

  return (
    <textarea
      ref={take_unclaimed_focus}
      id={chat_input_id}
      rows={2}
      aria-label={t('chat')}
      placeholder={t('ask')}
      value={input}
      onChange={(event) => ComposerStore.setState({ input: event.target.value })}
      onKeyDown={on_key_down}
      onPaste={on_paste}
      className="mt-3 block w-full resize-none bg-transparent px-4 text-[13.5px] leading-normal outline-none placeholder:text-mute/80"
    />
  );
}
