import { Calculator, Clock, Link, type LucideIcon, Search } from 'lucide-react';
import { TextField } from '@/kit/TextField';
import { use_draft } from '@/kit/use_draft';
import { builtin_connectors, connector_enabled } from '@/tools/connectors';
import { ConnectorsStore } from '@/tools/connectors_store';
import { Note } from '@/workbench/settings/blocks/notes';
import { SettingCard } from '@/workbench/settings/blocks/SettingCard';
import { FeatureRow } from './FeatureRow';

const icons: Record<string, LucideIcon> = {
  web_search: Search,
  fetch_url: Link,
  calculator: Calculator,
  datetime: Clock,
};

function SearxngAddress() {
  const address = ConnectorsStore((state) => state.searxngUrl);
  const draft = use_draft(address, ConnectorsStore.getState().setSearxng);

  return (
    <>
      <Note>SearXNG</Note>
      <TextField
        mono
        id="searxng-url"
        label="SearXNG"
        placeholder="не задан — запасной поиск"
        className="w-64"
        {...draft}
      />
    </>
  );
}

export function BuiltinConnectors() {
  const connectors = ConnectorsStore((state) => state.connectors);
  const set_connector = ConnectorsStore((state) => state.setConnector);

  return (
    <>
      <Note className="mb-6">
        Встроенные коннекторы — инструменты, которые модель вызывает сама в чате и в Zub Agent.
        Выключенные модели не предлагаются.
      </Note>

      <SettingCard id="connectors-list" caption="Коннекторы">
        {builtin_connectors.map((connector) => (
          <FeatureRow
            key={connector.id}
            Icon={icons[connector.id]}
            title={connector.name}
            description={connector.description}
            on={connector_enabled({ connectors }, connector)}
            onChange={(on) => set_connector(connector.id, on)}
          >
            {connector.id === 'web_search' && <SearxngAddress />}
          </FeatureRow>
        ))}
      </SettingCard>
    </>
  );
}
