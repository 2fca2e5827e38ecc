import { FileText, Globe, Paperclip, Plus, SquareTerminal, X } from 'lucide-react';
import { type ChangeEvent, useRef } from 'react';
import { cx } from '@/kit/cx';
import { IconButton } from '@/kit/IconButton';
import { SettingsStore } from '@/state/settings_store';
import { use_translate } from '@/state/translate';
import { active_tab, WorkspaceStore } from '@/state/workspace_store';
import { accepted_image_types, add_images } from './attachments';
import { ComposerStore, has_images, toggle_option } from './composer_store';
import { pill_class } from './pill_class';

function on_files_chosen({ target }: ChangeEvent<HTMLInputElement>) {
  add_images([...(target.files ?? [])]);

  // Otherwise choosing the same file again would not count as a change.
  target.value = '';
}

export function AttachButton() {
  const t = use_translate();
  const chooser = useRef<HTMLInputElement>(null);
  const is_refused = ComposerStore((state) => state.server_agent_on);

  return (
    <>
      <input
        ref={chooser}
        type="file"
        hidden
        multiple
        accept={accepted_image_types}
        onChange={on_files_chosen}
      />
      <IconButton
        id="chat-attach"
        title={t(is_refused ? 'agentNoPhotos' : 'attachImage')}
        disabled={is_refused}
        onClick={() => chooser.current?.click()}
      >
        <Paperclip size={15} />
      </IconButton>
    </>
  );
}

export function OpenFileChip() {
  const name = WorkspaceStore((state) => active_tab(state)?.name);
  const is_offered = SettingsStore((state) => state.autoContext);
  const is_on = ComposerStore((state) => state.context_on);
  if (name === undefined || !is_offered) return null;

  return (
    <span className="flex h-6 max-w-44 items-center gap-1 rounded-full border border-line2 px-2 text-[11px] text-mute">
      <FileText size={11} className="shrink-0" />
      <span className={cx('truncate', is_on ? 'text-fg/80' : 'line-through')}>{name}</span>
      <button
        type="button"
        aria-label="Убрать файл из контекста"
        aria-pressed={!is_on}
        onClick={() => toggle_option('context_on')}
        className="hover:text-fg"
      >
        {is_on ? <X size={11} /> : <Plus size={11} />}
      </button>
    </span>
  );
}

export function WebToggle() {
  const t = use_translate();
  const is_on = ComposerStore((state) => state.web_on);

  return (
    <IconButton
      title={t('webToggle')}
      active={is_on}
      onClick={() => toggle_option('web_on')}
      className="aria-pressed:bg-accent/15"
    >
      <Globe size={15} />
    </IconButton>
  );
}

export function AgentToggle() {
  const t = use_translate();
  const is_on = ComposerStore((state) => state.server_agent_on);
  const is_blocked = ComposerStore(has_images) && !is_on;

  return (
    <button
      id="agent-toggle"
      type="button"
      title={t(is_blocked ? 'agentRemovePhotos' : 'agentModeHint')}
      aria-pressed={is_on}
      disabled={is_blocked}
      onClick={() => toggle_option('server_agent_on')}
      className={cx(pill_class, 'h-7')}
    >
      <SquareTerminal size={13} />
      {t('agentMode')}
    </button>
  );
}
