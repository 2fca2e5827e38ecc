import { is_record, is_text, parse_json } from '@/base/json';

export type ToolArguments = Record<string, unknown>;

export interface ParsedArguments {
  /** Empty when the value was refused. */
  args: ToolArguments;
  error?: string;
}

/** Some models send the JSON text of a JSON text. */
const max_encodings = 2;

export function parse_tool_arguments(sent: unknown): ParsedArguments {
  let value = sent;

  for (let round = 0; round < max_encodings && is_text(value); round++) {
    if (value.trim() === '') return { args: {} };

    value = parse_json(value.trim());
    if (value === undefined) return { args: {}, error: 'arguments are not valid JSON' };
  }

  if (value === null || value === undefined) return { args: {} };
  if (is_record(value)) return { args: value };
  return { args: {}, error: 'arguments must be a JSON object' };
}

/** The trimmed `path` argument; empty when it is missing or not text. */
export function path_argument(args: ToolArguments): string {
  return is_text(args.path) ? args.path.trim() : '';
}
