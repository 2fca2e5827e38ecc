import { useEffect } from 'react';
import { host_invoke, type Invoker } from '@/bridge/host';
import { HostWindow } from '@/bridge/host_window';
import { Logo } from '@/kit/Logo';
import { use_escape_key, use_window_event } from '@/kit/use_window_event';
import {
  type AccountState,
  known_account,
  refresh_account,
  use_account_info,
} from '@/state/account';
import { SettingsStore } from '@/state/settings_store';
import { WidgetHost } from '@/workbench/widgets/WidgetHost';
import { claim_dismissing_key, hide_when_left, open_main_window } from './pop_up';

/** The main window may have changed either since the panel was last shown. */
function reload_settings_and_account() {
  SettingsStore.getState().load();
  refresh_account();
}

function OpenButton({ className }: { className: string }) {
  return (
    <button type="button" autoFocus className={className} onClick={open_main_window}>
      Открыть Zub Zido
    </button>
  );
}

function LockedScreen() {
  return (
    <div
      id="quick-locked"
      className="flex h-full flex-col items-center justify-center gap-3 p-4 text-center"
    >
      <Logo size={20} />
      <h1 className="font-medium text-[14px]">Войдите в Zub Zido</h1>
      <p className="text-[12px] text-mute">Быстрая панель доступна после входа в аккаунт Zub.</p>
      <OpenButton className="h-9 rounded-full bg-stark px-5 font-medium text-[13px] text-on-stark" />
    </div>
  );
}

function Screen({ account }: { account: AccountState }) {
  if (account === null) return <div aria-busy="true" className="h-full" />;
  if (!known_account(account)?.signedIn) return <LockedScreen />;
  return (
    <div className="flex h-full flex-col gap-3 p-3">
      <header className="flex items-center gap-2">
        <Logo size={16} />
        <h1 className="flex-1 font-medium">Быстрая панель Zub</h1>
        <span className="text-[10.5px] text-mute">Esc — закрыть</span>
      </header>
      <OpenButton className="h-9 shrink-0 rounded-lg border border-line2 transition-colors hover:bg-hover" />
      <WidgetHost surface="quickPanel" />
    </div>
  );
}

export function QuickPanel({ call = host_invoke }: { call?: Invoker }) {
  const account = use_account_info(call);

  use_window_event('keydown', claim_dismissing_key);
  use_escape_key(() => HostWindow.hide());
  useEffect(() => hide_when_left(reload_settings_and_account), []);

  // The window has no frame, and over the main window it would have no edge either.
  return (
    <div className="h-full border border-line2">
      <Screen account={account} />
    </div>
  );
}
