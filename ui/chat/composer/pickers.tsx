import { Brain } from 'lucide-react';
import { change_config } from '@/agent/editor/agent_edits';
import { team_prefix } from '@/chat/sending/selection';
import { page_model_catalog } from '@/state/catalog';
import { SettingsStore } from '@/state/settings_store';
import { use_live_models } from '@/state/use_live_models';
import { WorkspaceStore } from '@/state/workspace_store';
import { PillPicker } from './PillPicker';

const mode_options = page_model_catalog.modes.map(({ id, name, description }) => ({
  id,
  name,
  desc: description,
}));

export function ModeEffortPickers() {
  const mode = SettingsStore((state) => state.chatMode);
  const effort = SettingsStore((state) => state.chatEffort);
  const { update } = SettingsStore.getState();

  return (
    <>
      <PillPicker
        id="mode-picker"
        title="Режим"
        value={mode}
        options={mode_options}
        onChange={(chatMode) => update({ chatMode })}
      />
      {mode !== 'fast' && (
        <PillPicker
          id="effort-picker"
          title="Уровень мышления"
          small
          prefix={<Brain size={12} className="shrink-0" />}
          value={effort}
          options={page_model_catalog.efforts}
          onChange={(chatEffort) => update({ chatEffort })}
        />
      )}
    </>
  );
}

export function ModelPicker({ value, onChange }: { value: string; onChange(id: string): void }) {
  const { models, live } = use_live_models();
  const title = live
    ? 'Модель (список с сервера Zub)'
    : 'Модель (сервер недоступен — список из конфигурации)';

  return (
    <PillPicker
      id="model-picker"
      title={title}
      value={value}
      options={models}
      onChange={onChange}
    />
  );
}

export function RolePicker() {
  const agents = WorkspaceStore((state) => state.agents);
  const teams = WorkspaceStore((state) => state.teams);
  const value = WorkspaceStore((state) => state.selected);

  const options = [...agents, ...teams.map(({ id, name }) => ({ id: team_prefix + id, name }))];
  if (options.length === 0) return null;

  return (
    <PillPicker
      id="role-picker"
      title="Роль"
      value={value}
      options={options}
      onChange={(selected) => change_config({ selected })}
    />
  );
}
