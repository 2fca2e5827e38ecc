import { useEffect, useState } from 'react';
import { ignore_failure } from '@/base/errors';
import { HostApi } from '@/bridge/host_api';
import { TextField } from '@/kit/TextField';
import { use_draft } from '@/kit/use_draft';
import { show_error } from '@/state/toasts';
import { use_pair_translate } from '@/state/translate';
import { search_key_name } from '@/tools/web';
import { SettingRow } from './blocks/SettingRow';

const key_issuers = {
  brave: { site: 'api-dashboard.search.brave.com', prefix: 'BSA' },
  tavily: { site: 'app.tavily.com', prefix: 'tvly-' },
};

/** Mount it afresh for each provider, so that one's key is never saved as the other's. */
export function SearchKeyRow({ provider }: { provider: keyof typeof key_issuers }) {
  const t = use_pair_translate();
  const [stored, set_stored] = useState('');
  const secret_name = search_key_name(provider);

  useEffect(() => {
    HostApi.getSecret(secret_name).then((key) => set_stored(key ?? ''), ignore_failure);
  }, [secret_name]);

  async function save(key: string): Promise<boolean> {
    try {
      await HostApi.setSecret(secret_name, key);
      set_stored(key);
      return true;
    } catch (error) {
      show_error(error, 'Не удалось сохранить ключ в системное хранилище: ');
      return false;
    }
  }

  const draft = use_draft(stored, save);
  const title = t('API-ключ', 'API key');
  const { site, prefix } = key_issuers[provider];

  return (
    <SettingRow title={title} description={site}>
      <TextField
        mono
        type="password"
        label={title}
        placeholder={`${prefix}…`}
        className="w-56"
        {...draft}
      />
    </SettingRow>
  );
}
