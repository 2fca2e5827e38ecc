import type { AgentStep } from '@/agent/server/agent_steps';
import type { WebSearchResult } from '@/bridge/connector_records';
import type { ToolStep } from '@/tools/model_tool';

/** Signs the replies of the local agent and of the server agent. */
export const zub_agent_name = 'Zub Agent';

export interface ChatImage {
  name: string;
  dataUrl: string;
}

/** What the history keeps of a message beside its text. */
export interface MessageMeta {
  model?: string;
  images?: ChatImage[];
  steps?: ToolStep[];
  sources?: WebSearchResult[];
  agentSteps?: AgentStep[];
  /** The service's id of the server agent's conversation. */
  agentChatId?: string;
}

/** In milliseconds since 1970. They are never stored. */
export interface ReplyTimes {
  startedAt?: number;
  /** The first sign of life, reasoning included. */
  firstTokenAt?: number;
  /** The first thing that the user could see. */
  contentAt?: number;
  endedAt?: number;
}

export interface ChatMessage extends MessageMeta, ReplyTimes {
  role: 'user' | 'assistant';
  /** Markdown, in a reply. */
  content: string;
  /** The name of the agent that wrote a reply. */
  agent?: string;
}

/** The times of a reply of which something has just arrived. */
export function times_after_event(times: ReplyTimes, is_visible: boolean): ReplyTimes {
  const now = Date.now();

  return {
    firstTokenAt: times.firstTokenAt ?? now,
    contentAt: times.contentAt ?? (is_visible ? now : undefined),
  };
}
