import { useCallback, useEffect, useState } from 'react';
import { base_name } from '@/base/paths';
import type { DiskInfo, DiskItem } from '@/bridge/connector_records';
import { host_invoke } from '@/bridge/host';
import { use_action } from '@/workbench/settings/blocks/use_action';

const upload_folder = '/Zub Zido';

async function upload(local: string): Promise<string> {
  const remote = `${upload_folder}/${base_name(local)}`;

  await host_invoke('yadisk_upload', { local, remote });
  return `Загружено: ${remote}`;
}

/** What the host tells about the Disk, and the actions on it. The token itself stays there. */
export function use_yandex_disk() {
  const [account, set_account] = useState<DiskInfo | 'pending' | null>('pending');
  const [listing, set_listing] = useState<DiskItem[] | null>(null);
  const { track, ...outcome } = use_action();

  const refresh = useCallback(() => host_invoke('yadisk_info').then(set_account), []);

  useEffect(() => {
    track(refresh());
  }, [track, refresh]);

  async function save_token(token: string, on_saved: () => void) {
    await host_invoke('yadisk_set_token', { token });
    on_saved();
    await refresh();
  }

  async function sign_out() {
    await host_invoke('yadisk_logout');
    set_listing(null);
    await refresh();
  }

  return {
    ...outcome,
    account,
    listing,
    authorize: (clientId: string) => track(host_invoke('yadisk_authorize', { clientId })),
    save_token: (token: string, on_saved: () => void) => track(save_token(token, on_saved)),
    list_root: () => track(host_invoke('yadisk_list', { path: '/' }).then(set_listing)),
    upload: (local: string) => track(upload(local)),
    sign_out: () => track(sign_out()),
  };
}

export type YandexDisk = ReturnType<typeof use_yandex_disk>;
