import { is_chat_id } from '@/agent/server/agent_events';
import { type AgentStep, output_tail, read_image, read_step } from '@/agent/server/agent_steps';
import { is_data_url } from '@/agent/server/screenshots';
import { is_record, is_text, list_of, parse_json, text_or } from '@/base/json';
import { first_characters } from '@/base/text';
import type { WebSearchResult } from '@/bridge/connector_records';
import type { ToolStep } from '@/tools/model_tool';
import type { ChatImage, MessageMeta } from './chat_message';
import { is_web_address } from './sources';

/** How much of a message is stored: counts of entries, then lengths of texts. */
const max = {
  sources: 20,
  images: 8,
  steps: 40,
  hits: 10,
  agent_steps: 60,

  id: 64,
  label: 300,
  detail: 1000,
};

const unless_empty = <Item>(list: Item[] = []) => (list.length > 0 ? list : undefined);

function read_images(list: unknown): ChatImage[] {
  return list_of(list, is_record)
    .map(({ name, dataUrl }) => ({ name: text_or(name, ''), dataUrl: text_or(dataUrl, '') }))
    .filter((image) => image.dataUrl.startsWith('data:image/'));
}

function trim_step({ label, hits, url }: ToolStep): ToolStep {
  return {
    label: first_characters(label, max.label),
    hits: unless_empty(hits?.slice(0, max.hits)),
    url: url || undefined,
  };
}

/** A screenshot is kept by its address only; one that came as a picture is not kept. */
function trim_agent_step(step: AgentStep): AgentStep {
  return {
    ...step,
    id: first_characters(step.id, max.id),
    label: first_characters(step.label, max.label),
    detail: step.detail && first_characters(step.detail, max.detail),
    output: step.output && output_tail(step.output),
    images: step.images?.filter((image) => !is_data_url(image.url)).slice(0, max.images),
  };
}

/** Null when the message has nothing but its text. */
export function write_message_meta(message: MessageMeta): string | null {
  const { model, sources, images, steps, agentSteps, agentChatId } = message;

  const meta: MessageMeta = {
    model: model || undefined,
    sources: unless_empty(sources?.slice(0, max.sources)),
    images: unless_empty(images) && read_images(images).slice(0, max.images),
    steps: unless_empty(steps?.slice(0, max.steps).map(trim_step)),
    agentSteps: unless_empty(agentSteps?.slice(0, max.agent_steps).map(trim_agent_step)),
    agentChatId: is_chat_id(agentChatId) ? agentChatId : undefined,
  };
  return Object.values(meta).some(Boolean) ? JSON.stringify(meta) : null;
}

function read_sources(list: unknown): WebSearchResult[] {
  return list_of(list, is_record)
    .map(({ title, url, snippet }) => ({
      title: text_or(title, ''),
      url: text_or(url, ''),
      snippet: text_or(snippet, ''),
    }))
    .filter((source) => is_web_address(source.url));
}

function read_tool_step({ label, hits, url }: Record<string, unknown>): ToolStep[] {
  if (!is_text(label)) return [];
  return [{ label, hits: unless_empty(read_sources(hits)), url: is_text(url) ? url : undefined }];
}

function read_agent_step(fields: Record<string, unknown>): AgentStep[] {
  const { id, label, status } = fields;
  if (!is_text(id) || !is_text(label) || !is_text(status)) return [];

  const output = is_text(fields.output) ? fields.output : undefined;
  const images = unless_empty(list_of(fields.images, is_record).flatMap(read_image));
  return [{ ...read_step(id, fields), output, images }];
}

/** Whatever is not of the right shape is left out. */
export function read_message_meta(text: string | null | undefined): MessageMeta {
  const meta = parse_json(text);
  if (!is_record(meta)) return {};

  return {
    model: is_text(meta.model) ? meta.model : undefined,
    sources: unless_empty(read_sources(meta.sources)),
    images: unless_empty(read_images(meta.images)),
    steps: unless_empty(list_of(meta.steps, is_record).flatMap(read_tool_step)),
    agentSteps: unless_empty(list_of(meta.agentSteps, is_record).flatMap(read_agent_step)),
    agentChatId: is_chat_id(meta.agentChatId) ? meta.agentChatId : undefined,
  };
}
