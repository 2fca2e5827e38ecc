import { Note } from '@/workbench/settings/blocks/notes';
import { SettingCard } from '@/workbench/settings/blocks/SettingCard';
import { McpServersSettings } from './McpServersSettings';
import { YandexDiskPanel } from './YandexDiskPanel';

/**
 * The controls here are marked more plainly than in the other settings: a disabled button is
 * fainter, and a focused field shows the accent at full strength.
 */
const plain_controls = '[&_button:disabled]:opacity-40 [&_input:focus]:border-accent';

export function ExternalConnectorsPage() {
  return (
    <div className={plain_controls}>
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
    </div>
  );
}
