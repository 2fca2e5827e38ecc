import type { ReactNode } from 'react';
import { host_invoke, type Invoker } from '@/bridge/host';
import { type AccountState, known_account, use_account_info } from '@/state/account';
import { CloseDialog } from '@/workbench/window/CloseDialog';
import { TitleBar } from '@/workbench/window/TitleBar';
import { LoginScreen } from './LoginScreen';

function BusyScreen() {
  return (
    <div aria-busy="true" className="flex h-full flex-col bg-bg">
      <TitleBar />
    </div>
  );
}

/**
 * Shows its children only to a user who is signed in. Given the `first` answer, it never shows the
 * busy screen, so start-up draws one screen instead of two.
 */
export function LoginGate({
  children,
  call = host_invoke,
  first = null,
}: {
  children: ReactNode;
  call?: Invoker;
  first?: AccountState;
}) {
  const account = use_account_info(call, first);
  const info = known_account(account);
  const screen = info?.signedIn ? children : <LoginScreen info={info} call={call} />;

  return (
    <>
      {account === null ? <BusyScreen /> : screen}
      <CloseDialog />
    </>
  );
}
