import { type SyntheticEvent, useEffect, useState } from 'react';
import type { AccountInfo } from '@/bridge/account_records';
import { host_invoke, type Invoker } from '@/bridge/host';
import { Spinner } from '@/kit/Spinner';
import { SignOutWarningStore } from '@/state/sign_in';
import { TitleBar } from '@/workbench/window/TitleBar';
import { BrowserSignIn } from './BrowserSignIn';
import { CredentialFields, MethodTabs } from './CredentialFields';
import { LoginButton } from './login_controls';
import { SiteAddress } from './SiteAddress';
import { type Credentials, is_complete, no_credentials, use_sign_in } from './use_sign_in';

function Heading() {
  return (
    <div className="mb-4 flex flex-col items-center gap-2 text-center">
      <svg width="44" height="44" viewBox="0 0 24 24" fill="none" aria-hidden="true">
        <path
          d="M20 14.5A8.5 8.5 0 1 1 9.5 4a7 7 0 0 0 10.5 10.5z"
          stroke="currentColor"
          strokeWidth="1.6"
          strokeLinejoin="round"
        />
      </svg>
      <h1 className="font-semibold text-[26px] tracking-tight">Вход в Zub</h1>
      <p className="text-[13px] text-mute">Войдите в аккаунт Zub, чтобы пользоваться Zub Zido.</p>
    </div>
  );
}

function SignOutWarning() {
  const warning = SignOutWarningStore((state) => state.warning);

  useEffect(() => () => SignOutWarningStore.setState({ warning: null }), []);

  if (!warning) return null;
  return (
    <p
      id="login-warning"
      role="status"
      className="break-words rounded-2xl border border-warning/30 px-4 py-2.5 text-[12.5px] text-warning"
    >
      {warning}
    </p>
  );
}

function Footnote({ waiting }: { waiting: boolean }) {
  return (
    <p
      id={waiting ? 'login-waiting-hint' : undefined}
      className="text-center text-[11.5px] text-mute"
    >
      {waiting
        ? 'Ждём до 5 минут. Esc или «Отмена» — прервать. Подтверждайте в последней открытой вкладке, старые можно закрыть.'
        : 'Пароль не сохраняется: Zub Zido создаёт в аккаунте отдельный ключ и хранит его в системном хранилище ключей.'}
    </p>
  );
}

export function LoginScreen({
  info,
  call = host_invoke,
}: {
  info: AccountInfo | null;
  call?: Invoker;
}) {
  const stored_base_url = info?.baseUrl ?? '';
  const [base_url, set_base_url] = useState(stored_base_url);
  const [credentials, set_credentials] = useState(no_credentials);
  const sign_in = use_sign_in(call);

  useEffect(() => {
    if (stored_base_url) set_base_url(stored_base_url);
  }, [stored_base_url]);

  const can_submit = !sign_in.busy && is_complete(credentials);
  const is_submitting = sign_in.busy && !sign_in.waiting;

  async function submit(event: SyntheticEvent) {
    event.preventDefault();
    if (!can_submit) return;

    const signed_in = await sign_in.with_credentials(base_url, credentials);
    if (signed_in) set_credentials({ ...credentials, password: '', key: '' });
  }

  function choose_method(method: Credentials['method']) {
    set_credentials({ ...credentials, method });
    sign_in.clear_error();
  }

  return (
    <div id="login-screen" className="flex h-full flex-col bg-bg text-fg">
      <TitleBar />
      <div className="min-h-0 flex-1 overflow-y-auto pt-[12vh] pb-10">
        <form
          noValidate
          onSubmit={submit}
          className="mx-auto flex w-[380px] max-w-[92vw] flex-col gap-3"
        >
          <Heading />
          <SignOutWarning />
          <BrowserSignIn sign_in={sign_in} />
          <p className="text-center text-[12px] text-mute">или</p>

          <MethodTabs method={credentials.method} onChange={choose_method} />
          <CredentialFields credentials={credentials} onChange={set_credentials} />
          <SiteAddress value={base_url} onChange={set_base_url} />
          {sign_in.error && (
            <p role="alert" className="break-words px-1 text-[13px] text-error">
              {sign_in.error}
            </p>
          )}

          <LoginButton
            id="login-submit"
            type="submit"
            disabled={!can_submit}
            className="rounded-full disabled:opacity-40"
          >
            {is_submitting && <Spinner size={15} />}
            {is_submitting ? 'Входим…' : 'Войти'}
          </LoginButton>
          <Footnote waiting={sign_in.waiting} />
        </form>
      </div>
    </div>
  );
}
