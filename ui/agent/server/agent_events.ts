import { is_record, is_text, list_of } from '@/base/json';
import { first_characters, to_text } from '@/base/text';
import {
  type AgentStep,
  apply_tool_event,
  close_open_steps,
  merge_done_steps,
  output_tail,
  read_image,
  update_step,
} from './agent_steps';

/** One reply of the server agent, as far as it has come. */
export interface AgentStreamState {
  text: string;
  steps: AgentStep[];
  error?: string;
  /** The service's id of the conversation. */
  chatId?: string;
  model?: string;
}

export type AgentEvent = Record<string, unknown>;

type Reducer = (state: AgentStreamState, event: AgentEvent) => Partial<AgentStreamState>;

export const empty_agent_state: AgentStreamState = { text: '', steps: [] };

const chat_id_pattern = /^[\w-]{1,64}$/;

/** No other id is taken, sent or stored. */
export function is_chat_id(id: unknown): id is string {
  return is_text(id) && chat_id_pattern.test(id);
}

const append_text: Reducer = (state, event) => ({
  text: state.text + to_text(event.v ?? event.delta ?? event.text),
});

const reducers = new Map<unknown, Reducer>(
  Object.entries({
    chat: (_state, { id }) => (is_chat_id(to_text(id)) ? { chatId: to_text(id) } : {}),
    mode: (state, event) => ({ model: to_text(event.model) || state.model }),
    delta: append_text,
    text: append_text,

    retract: ({ text }, event) => ({
      text: first_characters(text, Math.max(0, text.length - (Number(event.n) || 0))),
    }),

    error: ({ steps }, event) => ({
      error: to_text(event.message ?? event.error) || 'Ошибка агента',
      steps: close_open_steps(steps, 'error'),
    }),

    done: ({ text, steps }, event) => ({
      text: text || to_text(event.text),
      steps: close_open_steps(merge_done_steps(steps, list_of(event.steps, is_record)), 'done'),
    }),

    tool: ({ steps }, event) => ({ steps: apply_tool_event(steps, event) }),

    tool_output: ({ steps }, event) => ({
      steps: update_step(steps, to_text(event.id), ({ output = '' }) => ({
        output: output_tail(output + to_text(event.text)),
      })),
    }),

    image({ steps }, event) {
      const added = read_image(event);
      if (added.length === 0) return {};

      const add_image = ({ images = [] }: AgentStep) => ({ images: [...images, ...added] });
      return { steps: update_step(steps, to_text(event.id), add_image) };
    },
  } satisfies Record<string, Reducer>),
);

/** Reasoning, and whatever this version does not know, changes nothing. */
export function reduce_agent_event(state: AgentStreamState, event: unknown): AgentStreamState {
  if (!is_record(event)) return state;

  const reduce = reducers.get(event.type ?? event.t);
  return reduce ? { ...state, ...reduce(state, event) } : state;
}
