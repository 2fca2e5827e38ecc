import { useEffect, useState } from 'react';
import { cx } from '@/kit/cx';
import { load_connectors_once } from '@/tools/connectors_store';
import { BuiltinConnectors } from './BuiltinConnectors';
import { ExternalConnectorsPage } from './ExternalConnectorsPage';
import { SkillsPage } from './SkillsPage';

const tabs = [
  { id: 'builtin', label: 'Встроенные', Content: BuiltinConnectors },
  { id: 'external', label: 'Внешние коннекторы', Content: ExternalConnectorsPage },
  { id: 'skills', label: 'Скиллы', Content: SkillsPage },
] as const;

export function ConnectorsSkillsSettings() {
  const [shown, show] = useState<(typeof tabs)[number]>(tabs[0]);

  useEffect(load_connectors_once, []);

  return (
    <>
      <div id="cs-tabs" role="tablist" className="mb-5 flex gap-5 border-line border-b">
        {tabs.map((tab) => (
          <button
            key={tab.id}
            type="button"
            role="tab"
            data-tab={tab.id}
            aria-selected={tab === shown}
            onClick={() => show(tab)}
            className={cx(
              '-mb-px border-b-2 pb-2 transition-colors',
              tab === shown ? 'border-accent' : 'border-transparent text-mute hover:text-fg',
            )}
          >
            {tab.label}
          </button>
        ))}
      </div>

      <div role="tabpanel" aria-label={shown.label}>
        <shown.Content />
      </div>
    </>
  );
}
