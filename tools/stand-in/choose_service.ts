import type { Profile } from './profile.ts';
import { base_path, key_prefix } from './settings.ts';

export type Choice = { use: 'stand-in' } | { use: 'profile' } | { use: 'service'; address: string };

const stand_in_address = new RegExp(`^http://127\\.0\\.0\\.1:\\d+${base_path}$`);

function checked_address(text: string): string {
  const address = text.trim().replace(/\/+$/, '');
  const url = URL.canParse(address) ? new URL(address) : null;

  const is_local = ['localhost', '127.0.0.1', '[::1]'].includes(url?.hostname ?? '');
  if (url?.protocol === 'https:' || (url?.protocol === 'http:' && is_local)) return address;
  throw new Error('--service needs an https address, or an http one on this computer');
}

/** Decides which service a run talks to. It never displaces a real address or a real key. */
export function choose_service(
  { address, key }: Profile,
  demo_key: string,
  asked?: string,
): Choice {
  const has_real_address = address !== undefined && !stand_in_address.test(address);
  const has_real_key = key !== undefined && key !== demo_key && !key.startsWith(key_prefix);
  const is_taken = has_real_address || has_real_key;
  if (asked === undefined) return { use: is_taken ? 'profile' : 'stand-in' };

  const wanted = checked_address(asked);
  if (wanted === address) return { use: 'profile' };
  if (!is_taken) return { use: 'service', address: wanted };

  throw new Error(
    `this profile already uses ${address ?? 'the default service'}; ` +
      'sign out and change the address on the sign-in screen',
  );
}
