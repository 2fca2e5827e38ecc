import { is_record, is_text } from '@/base/json';
import { last_characters, to_text } from '@/base/text';

export interface AgentImage {
  url: string;
  w?: number;
  h?: number;
}

/** One thing that the server agent did: a command, a browser action, a screenshot. */
export interface AgentStep {
  id: string;
  name: string;
  status: 'start' | 'done' | 'error';
  label: string;
  /** A short argument, such as the command or the address. */
  detail?: string;
  /** Only its end is kept. */
  output?: string;
  images?: AgentImage[];
}

type Fields = Record<string, unknown>;

const max_output = 4096;

const default_step_labels = new Map([
  ['shell', 'Команда в терминале'],
  ['browser_open', 'Открываю страницу'],
  ['browser_click', 'Нажимаю'],
  ['browser_type', 'Ввожу текст'],
  ['screenshot', 'Снимок экрана'],
]);

export function output_tail(output: string): string {
  return last_characters(output, max_output);
}

function normalize_step_status(status: unknown): AgentStep['status'] {
  if (status === 'running' || status === 'start') return 'start';
  return status === 'error' ? 'error' : 'done';
}

/** A list of one image, or of none when `value` has no address. */
export function read_image(value: unknown): AgentImage[] {
  if (!is_record(value) || !value.url) return [];

  const side = (pixels: unknown) => (typeof pixels === 'number' ? pixels : undefined);
  return [{ url: to_text(value.url), w: side(value.w), h: side(value.h) }];
}

/** The step that an event or a record describes, without its output and images. */
export function read_step(id: string, fields: Fields): AgentStep {
  const name = to_text(fields.name) || 'tool';

  return {
    id,
    name,
    status: normalize_step_status(fields.status),
    label: to_text(fields.label) || (default_step_labels.get(name) ?? name),
    detail: to_text(fields.detail) || undefined,
  };
}

function replace_or_append(steps: AgentStep[], old: AgentStep | undefined, next: AgentStep) {
  return old ? steps.map((step) => (step === old ? next : step)) : [...steps, next];
}

export function apply_tool_event(steps: AgentStep[], event: Fields): AgentStep[] {
  if (!is_text(event.id) || event.id === '') {
    return [...steps, read_step(`legacy-${steps.length}`, event)];
  }

  const reported = read_step(event.id, event);
  const known = steps.find((step) => step.id === event.id);
  const updated = known && {
    ...known,
    status: reported.status,
    label: to_text(event.label) || known.label,
    detail: reported.detail ?? known.detail,
  };
  return replace_or_append(steps, known, updated ?? reported);
}

/** Changes the step with this id, or the last one. A step that nobody announced is made up. */
export function update_step(
  steps: AgentStep[],
  id: string,
  change: (step: AgentStep) => Partial<AgentStep>,
): AgentStep[] {
  const known = id === '' ? steps.at(-1) : steps.find((step) => step.id === id);
  const step = known ?? read_step(id || `step-${steps.length}`, { name: 'screenshot' });

  return replace_or_append(steps, known, { ...step, ...change(step) });
}

/** The closing summary settles a step's status and fills its gaps; what was streamed stays. */
function merge_done_step(steps: AgentStep[], entry: Fields): AgentStep[] {
  const reported = read_step(to_text(entry.id), entry);
  const known = steps.find((step) => step.id === reported.id);
  const images = known?.images ?? read_image(entry.image);

  return replace_or_append(steps, known, {
    ...(known ?? reported),
    status: reported.status,
    detail: known?.detail ?? reported.detail,
    output: known?.output || output_tail(to_text(entry.output)) || undefined,
    images: images.length > 0 ? images : undefined,
  });
}

export function merge_done_steps(steps: AgentStep[], reported: Fields[]): AgentStep[] {
  return reported.filter((entry) => to_text(entry.id) !== '').reduce(merge_done_step, steps);
}

export function close_open_steps(steps: AgentStep[], status: 'done' | 'error'): AgentStep[] {
  return steps.map((step) => (step.status === 'start' ? { ...step, status } : step));
}
