import { useEffect, useState } from 'react';
import { listen_page_event, send_page_event } from '@/base/page_events';
import type { AccountInfo } from '@/bridge/account_records';
import { host_invoke, type Invoker } from '@/bridge/host';

/** Null until the host's first answer. */
export type AccountState = AccountInfo | 'error' | null;

/** Call after every change of the account, so that each view of it asks the host again. */
export function refresh_account(): void {
  send_page_event('zub-account');
}

export function use_account_info(call: Invoker = host_invoke): AccountState {
  const [account, set_account] = useState<AccountState>(null);

  useEffect(() => {
    const read = () => call('account_info').then(set_account, () => set_account('error'));

    read();
    return listen_page_event('zub-account', read);
  }, [call]);

  return account;
}

export function known_account(account: AccountState): AccountInfo | null {
  return account === 'error' ? null : account;
}
