import type { Encoder } from './speaker.ts';
import type { ModelStep } from './steps.ts';

export interface Message {
  role: string;
  content: string | { type: string; text?: string }[] | null;
  tool_call_id?: string;
  tool_calls?: object[];
}

/** The body of a chat-completion request. */
export interface ModelRequest {
  model: string;
  messages: Message[];
  stream: boolean;
  tools?: { function: { name: string } }[];
  [member: string]: unknown;
}

export function text_of(message: Message | undefined): string {
  const content = message?.content ?? '';
  return typeof content === 'string' ? content : content.map(({ text }) => text ?? '').join('');
}

export function offered_tools(request: ModelRequest): string[] {
  return (request.tools ?? []).map((tool) => tool.function.name);
}

/** What the tools answered since the user last spoke. */
export function tool_results({ messages }: ModelRequest): string[] {
  const turn = messages.slice(messages.findLastIndex(({ role }) => role === 'user') + 1);
  return turn.filter(({ role }) => role === 'tool').map(text_of);
}

function tool_call(request: ModelRequest, index: number, name: string, args: string) {
  const id = `call_${request.messages.length}_${index}`;
  return { id, type: 'function', function: { name, arguments: args } };
}

const data_line = (value: object) => `data: ${JSON.stringify(value)}\n\n`;
const delta_line = (delta: object) => data_line({ choices: [{ delta }] });

function streamed(request: ModelRequest): Encoder<ModelStep> {
  let calls = 0;

  return {
    content_type: 'text/event-stream',

    encode(step) {
      if (typeof step === 'string') return delta_line({ content: step });
      if (step.kind === 'think') return delta_line({ reasoning_content: step.text });
      if (step.kind === 'error') return data_line({ error: { message: step.message } });

      const index = calls++;
      const opening = { index, ...tool_call(request, index, step.name, '') };
      const rest = { index, function: { arguments: step.arguments } };
      return delta_line({ tool_calls: [opening] }) + delta_line({ tool_calls: [rest] });
    },

    finish() {
      const finish_reason = calls > 0 ? 'tool_calls' : 'stop';
      return `${data_line({ choices: [{ delta: {}, finish_reason }] })}data: [DONE]\n\n`;
    },
  };
}

function whole(request: ModelRequest): Encoder<ModelStep> {
  let content = '';
  let error: { message: string } | undefined;
  const calls: object[] = [];

  return {
    content_type: 'application/json',

    encode(step) {
      if (typeof step === 'string') {
        content += step;
      } else if (step.kind === 'tool') {
        calls.push(tool_call(request, calls.length, step.name, step.arguments));
      } else if (step.kind === 'error') {
        error = { message: step.message };
      }
      return '';
    },

    finish() {
      const tool_calls = calls.length > 0 ? calls : undefined;
      const message = { role: 'assistant', content, tool_calls };
      return JSON.stringify(error ? { error } : { choices: [{ message }] });
    },
  };
}

export function completion_encoder(request: ModelRequest): Encoder<ModelStep> {
  return request.stream ? streamed(request) : whole(request);
}
