import { abortable } from '@/agent/stopping';
import { run_chat_turn } from '@/chat/engine/chat_turn';
import type { TurnListener } from '@/chat/engine/turn';
import { type ChatMessage, times_after_event } from '@/chat/history/chat_message';
import type { Draft } from '@/chat/history/drafts';
import { collect_sources } from '@/chat/history/sources';
import type { Agent } from '@/state/agents';
import { normalize_error } from '@/state/normalize_error';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { show_banner_for_error } from './banner';
import { type ChatContext, gather_context } from './chat_context';
import { closing_note, type Send } from './road';
import { answering_agents } from './selection';

function write_into(draft: Draft): TurnListener {
  return {
    on_delta(text) {
      const { message } = draft;
      draft.update({ content: message.content + text, ...times_after_event(message, text !== '') });
    },
    on_step: (step) => draft.update({ steps: [...(draft.message.steps ?? []), step] }),
    on_think: () => draft.update(times_after_event(draft.message, false)),
  };
}

/** What a failure adds to the text so far. A banner speaks for itself. */
function report_failure(error: unknown, content: string): string {
  const banner = show_banner_for_error(error);
  if (!banner) return closing_note(normalize_error(error));

  return banner.kind === 'cut' && content !== '' ? closing_note(banner.text) : '';
}

async function reply_as(agent: Agent, send: Send, context: ChatContext): Promise<ChatMessage> {
  const { history, thread, signal } = send;
  const question = { history, suffix: context.suffix, workspace: thread.workspace };
  const { draft, commit, discard } = thread.begin_reply({
    agent: agent.name,
    sources: collect_sources([], context.results),
    startedAt: Date.now(),
  });

  let has_failed = false;
  try {
    const model = await abortable(signal, () => run_chat_turn(agent, question, write_into(draft)));
    draft.update({ model });
  } catch (error) {
    const { content } = draft.message;
    draft.update({ content: content + report_failure(error, content) });
    has_failed = true;
  }

  const { content, steps = [] } = draft.message;
  draft.update({ sources: collect_sources(steps, context.results), endedAt: Date.now() });

  if (has_failed && content === '') discard();
  else commit();
  return draft.message;
}

/** The selected agent answers, or every member of the selected team. */
export async function take_chat_road(send: Send): Promise<void> {
  const agents = answering_agents(WorkspaceStore.getState());
  const context = await gather_context(send);

  if (SettingsStore.getState().teamMode === 'parallel') {
    await Promise.all(agents.map((agent) => reply_as(agent, send, context)));
    return;
  }

  let { history } = send;
  for (const agent of agents) {
    history = [...history, await reply_as(agent, { ...send, history }, context)];
    if (send.signal.aborted) return;
  }
}
