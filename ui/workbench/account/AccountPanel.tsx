import { useState } from 'react';
import type { AccountInfo } from '@/bridge/account_records';
import { host_invoke } from '@/bridge/host';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { ErrorLine } from '@/kit/ErrorLine';
import { TextField } from '@/kit/TextField';
import { use_draft } from '@/kit/use_draft';
import { known_account, use_account_info } from '@/state/account';
import { logout_account } from '@/state/sign_in';
import { use_pair_translate } from '@/state/translate';
import { PanelSignIn } from './PanelSignIn';
import { use_sign_in } from './use_sign_in';

function Heading({ info }: { info: AccountInfo }) {
  const t = use_pair_translate();
  const signed_in = `${t('вход выполнен', 'signed in')} · ${info.keyPrefix ?? ''}…`;
  const signed_out = t(
    'не выполнен вход — используется локальный демо-режим',
    'not signed in — local mock',
  );

  return (
    <div className="flex items-baseline gap-2">
      <h2 className="font-medium">{t('Аккаунт Zub', 'Zub account')}</h2>
      <span className={cx('text-[11px]', info.signedIn ? 'text-success' : 'text-mute')}>
        {info.signedIn ? signed_in : signed_out}
      </span>
    </div>
  );
}

function AccountCard({ info }: { info: AccountInfo }) {
  const t = use_pair_translate();
  const sign_in = use_sign_in(host_invoke);
  const [notice, set_notice] = useState<string | null>(null);

  const address_label = t('Адрес сайта', 'Site URL');
  const address = use_draft(info.baseUrl, (baseUrl) =>
    sign_in.change_account(host_invoke('account_set_base', { baseUrl })),
  );

  async function sign_in_with_browser() {
    set_notice(null);
    if (!(await sign_in.with_browser())) return;

    const prefix = (await host_invoke('account_info').catch(() => null))?.keyPrefix;
    if (prefix) set_notice(`${t('Вошли, ключ', 'Signed in, key')} ${prefix}…`);
  }

  return (
    <div
      id="zub-account"
      className="flex flex-col gap-3 rounded-xl border border-line bg-panel/50 p-5"
    >
      <Heading info={info} />

      <div className="flex items-center gap-2">
        <span className="text-[12px] text-mute">{address_label}</span>
        <TextField mono id="acc-base" label={address_label} className="flex-1" {...address} />
      </div>

      {info.signedIn ? (
        <Button
          id="acc-logout"
          size="small"
          disabled={sign_in.busy}
          onClick={() => sign_in.change_account(logout_account().then(set_notice))}
          className="self-start"
        >
          {t('Выйти', 'Sign out')}
        </Button>
      ) : (
        <PanelSignIn sign_in={sign_in} base_url={address.value} onBrowser={sign_in_with_browser} />
      )}

      {sign_in.error && <ErrorLine>{sign_in.error}</ErrorLine>}
      {notice && (
        <p
          role="status"
          className={cx('text-[12px]', info.signedIn ? 'text-success' : 'text-warning')}
        >
          {notice}
        </p>
      )}
    </div>
  );
}

/** The account as the settings show it. */
export function AccountPanel() {
  const info = known_account(use_account_info());
  return info && <AccountCard info={info} />;
}
