import { Note } from '@/workbench/settings/blocks/notes';
import { SettingCard } from '@/workbench/settings/blocks/SettingCard';
import { McpServersSettings } from './McpServersSettings';
import { YandexDiskPanel } from './YandexDiskPanel';

export function ExternalConnectorsPage() {
  return (
    <>
      <Note className="mb-6">
        Коннекторы подключают внешние сервисы к Zub Zido и агенту. Токены сервисов хранятся в
        системном хранилище ключей (keychain).
      </Note>

      <SettingCard id="mcp-servers" caption="MCP-серверы">
        <McpServersSettings />
      </SettingCard>
      <SettingCard id="yandex-disk" caption="Яндекс Диск">
        <YandexDiskPanel />
      </SettingCard>
    </>
  );
}
