import { ArrowUp, Square, Terminal } from 'lucide-react';
import type { DragEvent } from 'react';
import { set_agent_model } from '@/agent/editor/agent_edits';
import { is_team_selected, selected_agent } from '@/chat/sending/selection';
import { send_message, stop_reply } from '@/chat/sending/send';
import { is_busy, SendingStore } from '@/chat/sending/sending_store';
import { IconButton } from '@/kit/IconButton';
import { pick_model } from '@/state/catalog';
import { use_translate } from '@/state/translate';
import { toggle_terminal, WorkspaceStore } from '@/state/workspace_store';
import { AttachmentRow } from './AttachmentRow';
import { add_images } from './attachments';
import { ChatInput } from './ChatInput';
import { ClearHistoryButton } from './ClearHistoryButton';
import { ComposerStore, composed_prompt } from './composer_store';
import { focus_chat } from './focus_chat';
import { AgentToggle, AttachButton, OpenFileChip, WebToggle } from './message_options';
import { ModeEffortPickers, ModelPicker, RolePicker } from './pickers';
import { use_dropped_files } from './use_dropped_files';

/** Files come through the host, and their addresses must not land in the text as well. */
function on_drop(event: DragEvent) {
  if (event.dataTransfer.types.includes('text/uri-list')) event.preventDefault();
}

function ModelChoice() {
  const t = use_translate();
  const is_team = WorkspaceStore(is_team_selected);
  const agent = WorkspaceStore(selected_agent);

  if (is_team) return <span className="truncate px-1 text-[11px] text-mute">{t('teamRuns')}</span>;
  if (!agent) return null;

  const choose = (model: string) => set_agent_model(agent, model);
  return <ModelPicker value={pick_model(agent.model).id} onChange={choose} />;
}

function SendButtons() {
  const t = use_translate();
  const busy = SendingStore(is_busy);
  const is_blank = ComposerStore((state) => composed_prompt(state) === '');

  function send() {
    send_message();
    focus_chat();
  }

  return (
    <>
      {busy && (
        <button
          type="button"
          title={t('stopAgent')}
          aria-label={t('stopAgent')}
          onClick={stop_reply}
          className="zub-send shrink-0"
        >
          <Square size={12} fill="currentColor" />
        </button>
      )}
      <button
        id="chat-send"
        type="button"
        title={t('send')}
        aria-label={t('send')}
        disabled={busy || is_blank}
        onClick={send}
        className="zub-send shrink-0"
      >
        <ArrowUp size={17} />
      </button>
    </>
  );
}

/** `docked` under a conversation, as opposed to standing on the start screen. */
export function Composer({ docked = false }: { docked?: boolean }) {
  const t = use_translate();
  const drop_target = use_dropped_files(add_images);

  return (
    <section
      ref={drop_target}
      aria-label="Новое сообщение"
      onDragOver={(event) => event.preventDefault()}
      onDrop={on_drop}
      className="zub-composer rounded-2xl border border-line2 bg-bg transition-colors focus-within:border-fg/30"
    >
      <AttachmentRow />
      <ChatInput />

      <div className="flex flex-wrap items-center gap-0.5 p-2 text-[12px]">
        <AttachButton />
        <OpenFileChip />
        <WebToggle />
        {docked && (
          <>
            <IconButton title={t('terminal')} onClick={toggle_terminal}>
              <Terminal size={15} />
            </IconButton>
            <ClearHistoryButton />
          </>
        )}
        <RolePicker />
        <ModeEffortPickers />
        <AgentToggle />

        <div className="ml-auto flex min-w-0 items-center gap-1.5">
          <ModelChoice />
          <SendButtons />
        </div>
      </div>
    </section>
  );
}
