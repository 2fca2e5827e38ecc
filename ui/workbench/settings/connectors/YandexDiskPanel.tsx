import { useState } from 'react';
import type { DiskInfo, DiskItem } from '@/bridge/connector_records';
import { Button } from '@/kit/Button';
import { TextField } from '@/kit/TextField';
import { use_setting } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { Note, Outcome } from '@/workbench/settings/blocks/notes';
import { StatusDot } from './StatusDot';
import { use_yandex_disk, type YandexDisk } from './use_yandex_disk';

const bytes_in_gigabyte = 1024 ** 3;

function gigabytes(bytes: number): string {
  return bytes ? `${(bytes / bytes_in_gigabyte).toFixed(1)} ГБ` : '?';
}

function SignInRows({ disk }: { disk: YandexDisk }) {
  const [client_id, change_client_id] = use_setting('yadiskClientId');
  const [token, set_token] = useState('');

  return (
    <div className="grid grid-cols-[1fr_auto] gap-2">
      <TextField
        mono
        label="ClientID OAuth Яндекса"
        placeholder="ClientID приложения (oauth.yandex.ru)"
        value={client_id}
        onChange={(event) => change_client_id(event.target.value.trim())}
      />
      <Button disabled={!client_id} onClick={() => disk.authorize(client_id)}>
        Войти через Яндекс…
      </Button>

      <TextField
        mono
        type="password"
        label="OAuth-токен Яндекса"
        placeholder="Вставьте OAuth-токен со страницы Яндекса"
        value={token}
        onChange={(event) => set_token(event.target.value)}
      />
      <Button
        disabled={!token || disk.busy}
        onClick={() => disk.save_token(token, () => set_token(''))}
      >
        Сохранить в keychain
      </Button>
    </div>
  );
}

function AccountRow({ disk, account }: { disk: YandexDisk; account: DiskInfo }) {
  const open_file = WorkspaceStore((state) => state.workspace && state.active);

  return (
    <div className="flex flex-wrap items-center gap-2">
      <StatusDot state="connected" />
      <span>{account.user || 'Подключено'}</span>
      <Note className="mr-auto">
        {gigabytes(account.used_space)} из {gigabytes(account.total_space)}
      </Note>

      <div className="flex gap-2">
        <Button onClick={disk.list_root}>Файлы в корне</Button>
        <Button
          disabled={!open_file}
          title={open_file ?? undefined}
          onClick={() => open_file && disk.upload(open_file)}
        >
          Загрузить открытый файл
        </Button>
        <Button onClick={disk.sign_out}>Выйти</Button>
      </div>
    </div>
  );
}

function Listing({ items }: { items: DiskItem[] }) {
  return (
    <ul className="max-h-48 overflow-y-auto rounded-md border border-line px-2.5 py-1.5 text-[12px]">
      {items.length === 0 && <li className="text-mute">Пусто</li>}
      {items.map(({ path, name, is_dir, size }) => (
        <li key={path} className="flex gap-2 py-0.5">
          <span className="w-5 shrink-0">{is_dir && '📁'}</span>
          <span className="flex-1 truncate">{name}</span>
          <span className="font-mono text-mute">{size}</span>
        </li>
      ))}
    </ul>
  );
}

export function YandexDiskPanel() {
  const disk = use_yandex_disk();
  const { account, listing, busy, notice, error } = disk;
  const is_pending = account === 'pending';

  return (
    <div className="flex flex-col gap-3 py-4">
      <Note>
        REST API Яндекс Диска (OAuth). Токен хранится в системном хранилище ключей (Secret Service),
        не в файлах приложения и не передаётся в интерфейс.
      </Note>

      {is_pending && !error && <Note>Проверка…</Note>}
      {account === null && <SignInRows disk={disk} />}
      {account && !is_pending && <AccountRow disk={disk} account={account} />}
      {listing && <Listing items={listing} />}
      {busy && <Note>Запрос…</Note>}

      {is_pending && error && (
        <Button onClick={disk.sign_out} className="self-start">
          Удалить сохранённый токен
        </Button>
      )}
      <Outcome notice={notice} error={error} />
    </div>
  );
}
