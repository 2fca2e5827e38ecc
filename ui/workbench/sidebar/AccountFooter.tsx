import { MessageCircle, Settings } from 'lucide-react';
import { cx } from '@/kit/cx';
import { IconButton } from '@/kit/IconButton';
import { known_account, use_account_info } from '@/state/account';
import { WorkspaceStore } from '@/state/workspace_store';

export function AccountFooter() {
  const info = known_account(use_account_info());
  const set = WorkspaceStore((state) => state.set);
  const signed_in = info?.signedIn === true;

  return (
    <div className="flex h-14 shrink-0 items-center gap-2.5 border-line border-t px-3">
      <span
        className={cx(
          'grid size-7 shrink-0 place-items-center rounded-full font-medium text-[12px]',
          signed_in ? 'bg-accent text-on-accent' : 'bg-hover text-mute',
        )}
      >
        {signed_in ? 'Z' : <MessageCircle size={13} />}
      </span>

      <button
        type="button"
        onClick={() => set({ view: 'settings', settingsSection: 'subscription' })}
        className="min-w-0 flex-1 text-left leading-tight"
      >
        <span className="block truncate text-[13px]">
          {signed_in ? 'Аккаунт Zub' : 'Не выполнен вход'}
        </span>
        {signed_in && info.keyPrefix && (
          <span className="block truncate text-[11px] text-mute">{info.keyPrefix}…</span>
        )}
      </button>

      <IconButton
        id="sb-settings"
        title="Настройки"
        onClick={() => set({ view: 'settings' })}
        className="!size-8 !rounded-lg"
      >
        <Settings size={15} />
      </IconButton>
    </div>
  );
}
