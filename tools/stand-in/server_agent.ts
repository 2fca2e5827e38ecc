import type { Message } from './completions.ts';
import type { Encoder } from './speaker.ts';
import { type AgentStep, agent_event, words } from './steps.ts';

export interface AgentRequest {
  model: string;
  messages: Message[];
  surface: string;
  chatId?: string;
}

export const agent_encoder: Encoder<AgentStep> = {
  content_type: 'application/x-ndjson',
  encode: (step) =>
    `${JSON.stringify(typeof step === 'string' ? { type: 'delta', v: step } : step.event)}\n`,
  finish: () => '',
};

/** What the server agent does when nobody scripted it. */
export function demo_run(request: AgentRequest, screenshot_url: string): AgentStep[] {
  const shell = { id: 'shell', name: 'shell', detail: 'echo stand-in' };
  const shot = { id: 'shot', name: 'screenshot' };

  return [
    agent_event('chat', { id: request.chatId ?? 'stand-in-chat' }),
    agent_event('mode', { model: request.model }),
    agent_event('tool', { ...shell, status: 'start' }),
    agent_event('tool_output', { id: shell.id, text: 'stand-in\n' }),
    agent_event('tool', { ...shell, status: 'done' }),
    agent_event('tool', { ...shot, status: 'start' }),
    agent_event('image', { id: shot.id, url: screenshot_url }),
    agent_event('tool', { ...shot, status: 'done' }),
    ...words(
      'Это заглушка сервиса Zub: шаги и снимок показаны по сценарию, ничего не запускалось.',
    ),
    agent_event('done'),
  ];
}
