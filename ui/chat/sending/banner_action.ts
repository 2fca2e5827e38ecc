import { refresh_account } from '@/state/account';
import { normalize_error } from '@/state/normalize_error';
import { login_with_browser } from '@/state/sign_in';
import { type Banner, BannerStore, show_banner } from './banner';
import { send_message } from './send';
import { SendingStore } from './sending_store';

async function sign_in_again(banner: Banner) {
  BannerStore.setState({ busy: true });

  try {
    await login_with_browser();
    show_banner(null);
    refresh_account();
  } catch (error) {
    show_banner({ ...banner, text: normalize_error(error) });
  }
  BannerStore.setState({ busy: false });
}

export function run_banner_action(banner: Banner): Promise<void> {
  if (banner.kind === 'auth') return sign_in_again(banner);

  show_banner(null);
  return send_message(SendingStore.getState().last_prompt, true);
}
