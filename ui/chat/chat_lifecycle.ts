import { listen_page_event } from '@/base/page_events';
import { SettingsStore } from '@/state/settings_store';
import { load_connectors_once } from '@/tools/connectors_store';
import { ComposerStore } from './composer/composer_store';
import { show_conversation } from './history/conversation';
import { BannerStore, make_banner, show_banner } from './sending/banner';
import { send_message, stop_reply } from './sending/send';
import { is_busy, SendingStore } from './sending/sending_store';

const start_up_prompt_delay_ms = 300;

function apply_switches({ BRIVEL_WEB, BRIVEL_PROMPT }: Record<string, string>) {
  if (BRIVEL_WEB) ComposerStore.setState({ web_on: true });
  if (BRIVEL_PROMPT) setTimeout(() => send_message(BRIVEL_PROMPT), start_up_prompt_delay_ms);
}

export function note_offline(): void {
  show_banner(make_banner('offline'));
}

export function note_online(): void {
  if (BannerStore.getState().banner?.kind === 'offline') show_banner(null);
}

/** A question that failed in one project is not offered for sending in the next. */
export function enter_project(workspace: string | null): void {
  SendingStore.setState({ last_prompt: '' });
  if (BannerStore.getState().banner?.kind === 'cut') show_banner(null);

  show_conversation(workspace);
}

/** Gives back the function for the sign-out, after which no agent may go on working unseen. */
export function start_chat(): () => void {
  const web_on = SettingsStore.getState().webDefault;
  ComposerStore.setState({ ...ComposerStore.getInitialState(), web_on });
  load_connectors_once();
  const stop_listening = listen_page_event('brivel-env', apply_switches);

  return () => {
    stop_listening();
    if (is_busy(SendingStore.getState())) stop_reply();

    show_banner(null);
    enter_project(null);
  };
}
