import type { ReactNode } from 'react';
import { cx } from '@/kit/cx';
import { input_class } from '@/kit/input_class';
import { SelectBox } from '@/kit/SelectBox';
import { type Agent, agent_tool_tags } from '@/state/agents';
import { pick_model, selectable_models } from '@/state/catalog';
import { use_translate } from '@/state/translate';
import { set_agent_model, toggle_tool_tag, update_agent } from './agent_edits';

const model_options = selectable_models.map(({ id, name }) => [id, name] as const);

function Field({ caption, children }: { caption: string; children: ReactNode }) {
  return (
    <div>
      <p className="mb-1 text-[11px] text-mute">{caption}</p>
      {children}
    </div>
  );
}

export function AgentForm({ agent, onDelete }: { agent: Agent; onDelete(): void }) {
  const t = use_translate();

  return (
    <div className="space-y-2.5 px-2.5 pb-3 text-[12px]">
      <Field caption={t('name')}>
        <input
          aria-label={t('name')}
          value={agent.name}
          onChange={(event) => update_agent(agent, { name: event.target.value })}
          className={cx(input_class, 'w-full')}
        />
      </Field>

      <Field caption={t('model')}>
        <SelectBox
          label={t('model')}
          w="w-full"
          value={pick_model(agent.model).id}
          options={model_options}
          onChange={(model) => set_agent_model(agent, model)}
        />
      </Field>

      <Field caption={t('systemPrompt')}>
        <textarea
          aria-label={t('systemPrompt')}
          value={agent.systemPrompt}
          onChange={(event) => update_agent(agent, { systemPrompt: event.target.value })}
          className={cx(input_class, 'block min-h-28 w-full resize-none py-1.5')}
        />
      </Field>

      <Field caption={t('tools')}>
        <div className="flex flex-wrap gap-1">
          {agent_tool_tags.map((tag) => (
            <button
              key={tag}
              type="button"
              aria-pressed={agent.tools.includes(tag)}
              onClick={() => toggle_tool_tag(agent, tag)}
              className="rounded-md border border-line2 px-2 py-0.5 text-[11px] text-mute hover:text-fg aria-pressed:border-accent/50 aria-pressed:bg-accent/10 aria-pressed:text-fg"
            >
              {tag}
            </button>
          ))}
        </div>
      </Field>

      <button type="button" onClick={onDelete} className="text-error hover:underline">
        {t('delete')}
      </button>
    </div>
  );
}
