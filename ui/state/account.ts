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

/** Never fails: a failure is the state "error". */
export function read_account_info(call: Invoker = host_invoke): Promise<AccountState> {
  return call('account_info').catch(() => 'error' as const);
}

/** Asks the host at mount and after every change; `first` is what is known before that. */
export function use_account_info(
  call: Invoker = host_invoke,
  first: AccountState = null,
): AccountState {
  const [account, set_account] = useState<AccountState>(first);

  useEffect(() => {
    const read = () => read_account_info(call).then(set_account);

    read();
    return listen_page_event('zub-account', read);
  }, [call]);

  return account;
}

export function known_account(account: AccountState): AccountInfo | null {
  return account === 'error' ? null : account;
}
