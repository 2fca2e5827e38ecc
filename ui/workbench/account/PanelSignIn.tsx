import { type ChangeEvent, type ReactNode, type SyntheticEvent, useState } from 'react';
import { host_invoke } from '@/bridge/host';
import { Button } from '@/kit/Button';
import { Segmented } from '@/kit/Segmented';
import { TextField } from '@/kit/TextField';
import { use_pair_translate } from '@/state/translate';
import { is_complete, no_credentials, type use_sign_in } from './use_sign_in';

interface FormProps {
  sign_in: ReturnType<typeof use_sign_in>;
  base_url: string;
}

function SmallPrint({ children }: { children: ReactNode }) {
  return <p className="text-[11.5px] text-mute">{children}</p>;
}

function CredentialsForm({ sign_in, base_url: baseUrl }: FormProps) {
  const t = use_pair_translate();
  const [credentials, set_credentials] = useState(no_credentials);
  const { method, email, password, key } = credentials;
  const disabled = sign_in.busy || !is_complete(credentials);

  const bind = (name: 'email' | 'password' | 'key') => ({
    value: credentials[name],
    className: 'flex-1',
    onChange: (event: ChangeEvent<HTMLInputElement>) =>
      set_credentials({ ...credentials, [name]: event.target.value }),
  });

  async function submit(event: SyntheticEvent) {
    event.preventDefault();

    const request =
      method === 'key'
        ? host_invoke('account_login_key', { baseUrl, key })
        : host_invoke('account_login_password', { baseUrl, email, password });
    const signed_in = await sign_in.change_account(request);
    if (signed_in) set_credentials({ ...credentials, password: '', key: '' });
  }

  return (
    <form onSubmit={submit} className="flex flex-col items-start gap-3">
      <Segmented
        label={t('Способ входа', 'Sign-in method')}
        value={method}
        options={[
          ['password', t('Email и пароль', 'Email & password')],
          ['key', t('Ключ из кабинета', 'Key from account')],
        ]}
        onChange={(chosen) => set_credentials({ ...credentials, method: chosen })}
      />

      {method === 'key' ? (
        <div key="key" className="flex w-full gap-2">
          <TextField
            mono
            id="acc-key"
            type="password"
            label={t('Ключ аккаунта', 'Account key')}
            placeholder="zub_…"
            {...bind('key')}
          />
          <Button id="acc-login-key" type="submit" disabled={disabled}>
            {t('Подключить', 'Connect')}
          </Button>
        </div>
      ) : (
        <div key="password" className="flex w-full gap-2">
          <TextField id="acc-email" label="Email" placeholder="email" {...bind('email')} />
          <TextField
            id="acc-pw"
            type="password"
            label={t('Пароль', 'Password')}
            placeholder={t('пароль', 'password')}
            {...bind('password')}
          />
          <Button id="acc-login" type="submit" disabled={disabled}>
            {t('Войти', 'Sign in')}
          </Button>
        </div>
      )}
    </form>
  );
}

/** The three ways to sign in, in the account panel's compact form. */
export function PanelSignIn({ sign_in, base_url, onBrowser }: FormProps & { onBrowser(): void }) {
  const t = use_pair_translate();

  return (
    <>
      <div className="flex items-center gap-2">
        <Button
          id="acc-login-browser"
          variant="solid"
          size="small"
          disabled={sign_in.busy}
          onClick={onBrowser}
        >
          {t('Войти через браузер', 'Sign in with browser')}
        </Button>
        {sign_in.waiting && (
          <>
            <SmallPrint>
              {t('Подтвердите вход в открывшемся браузере…', 'Confirm in the browser…')}
            </SmallPrint>
            <Button size="small" onClick={sign_in.cancel}>
              {t('Отмена', 'Cancel')}
            </Button>
          </>
        )}
      </div>

      <SmallPrint>{t('Или запасной вариант:', 'Or as a fallback:')}</SmallPrint>
      <CredentialsForm sign_in={sign_in} base_url={base_url} />
      <SmallPrint>
        {t(
          'При входе по паролю Zub Zido создаёт в аккаунте отдельный ключ «Zub Zido» и хранит его в системном keychain; пароль не сохраняется.',
          'Password sign-in creates a dedicated “Zub Zido” key on your account, stored in the OS keychain; the password is not saved.',
        )}
      </SmallPrint>
    </>
  );
}
