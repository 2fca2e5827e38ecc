import { first_characters } from '@/base/text';
import type { ModelMessage, ModelTool, ToolCall } from '@/bridge/chat_records';
import type { WebSearchResult } from '@/bridge/connector_records';

/** One line of a reply that tells what a tool did. */
export interface ToolStep {
  label: string;
  hits?: WebSearchResult[];
  url?: string;
}

export interface ToolRunResult extends ToolStep {
  /** What the model is told. */
  out: string;
}

interface Property {
  type: 'string' | 'integer';
  description?: string;
}

const max_tool_output = 20_000;

export function make_tool(
  name: string,
  description: string,
  properties: Record<string, Property>,
  required: string[] = [],
): ModelTool {
  const parameters = { type: 'object', properties, required };
  return { type: 'function', function: { name, description, parameters } };
}

export function bound_output(text: string): string {
  return first_characters(text, max_tool_output);
}

/** The service's message is passed on unread, so even the name may be missing. */
export function called_name(call: ToolCall): string {
  return call.function?.name ?? '';
}

export function tool_message(call: ToolCall, content: string): ModelMessage {
  return { role: 'tool', tool_call_id: call.id, name: called_name(call), content };
}

export function user_message(content: string): ModelMessage {
  return { role: 'user', content };
}
