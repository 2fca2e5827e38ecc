import { abortable } from '@/agent/stopping';
import { first_characters } from '@/base/text';
import type { WebSearchResult } from '@/bridge/connector_records';
import { ComposerStore } from '@/chat/composer/composer_store';
import { SettingsStore } from '@/state/settings_store';
import { active_tab, WorkspaceStore } from '@/state/workspace_store';
import { load_relevant_skills } from '@/tools/file_skills';
import { run_web_search, search_results_block } from '@/tools/web';
import type { Send } from './road';
import { SendingStore } from './sending_store';

/** What the chat agents are told beside the conversation. */
export interface ChatContext {
  suffix: string;
  results: WebSearchResult[];
}

const max_open_file_characters = 20_000;
const fence = '```';

function open_file_note(): string {
  const tab = active_tab(WorkspaceStore.getState());
  const is_wanted = SettingsStore.getState().autoContext && ComposerStore.getState().context_on;
  if (!tab || !is_wanted) return '';

  const content = first_characters(tab.content, max_open_file_characters);
  return `\nOpen file ${tab.path}:\n${fence}\n${content}\n${fence}`;
}

async function search_web({ prompt, signal }: Send): Promise<ChatContext> {
  if (!ComposerStore.getState().web_on) return { suffix: '', results: [] };

  SendingStore.setState({ searching: true });
  try {
    const results = await abortable(signal, () => run_web_search(prompt));
    return { suffix: search_results_block(prompt, results), results };
  } catch (error) {
    return { suffix: `\n\n(Web search failed: ${String(error)})`, results: [] };
  } finally {
    SendingStore.setState({ searching: false });
  }
}

/** Never fails: the agents answer without whatever could not be had. */
export async function gather_context(send: Send): Promise<ChatContext> {
  const { workspace } = send.thread;
  const project = workspace ? `\n\nWorkspace: ${workspace}${open_file_note()}` : '';

  const [skills, web] = await Promise.all([
    load_relevant_skills(send.prompt, workspace),
    search_web(send),
  ]);
  return { suffix: project + skills + web.suffix, results: web.results };
}
