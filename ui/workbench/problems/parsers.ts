import { is_record, list_of, parse_json, text_or } from '@/base/json';

export interface Problem {
  /** As the tool names it: relative for the type checker, usually absolute for the linter. */
  file: string;
  line: number;
  col: number;
  severity: 'error' | 'warning';
  code: string;
  message: string;
}

const tsc_finding = /^(.+?)\((\d+),(\d+)\): (error|warning) (TS\d+): (.*)$/;

export function parse_tsc_output(text: string): Problem[] {
  return text.split('\n').flatMap((output_line): Problem[] => {
    const match = tsc_finding.exec(output_line.trim());
    if (!match) return [];

    const [, file = '', line, col, word, code = '', message = ''] = match;
    const severity = word === 'error' ? 'error' : 'warning';
    return [{ file, line: Number(line), col: Number(col), severity, code, message }];
  });
}

/** The text from the first "[" to the bracket that closes it; the linter's stderr follows that. */
function first_json_array(text: string): string | null {
  const start = text.indexOf('[');
  if (start < 0) return null;

  let depth = 0;
  let in_string = false;

  for (let position = start; position < text.length; position++) {
    const character = text[position];

    if (character === '"') in_string = !in_string;
    else if (in_string && character === '\\') position++;
    else if (!in_string && character === '[') depth++;
    else if (!in_string && character === ']') depth--;

    if (depth === 0) return text.slice(start, position + 1);
  }
  return null;
}

const eslint_error_severity = 2;

const position_or_first = (value: unknown) => (typeof value === 'number' ? value : 1);

function problems_of_file(result: unknown): Problem[] {
  if (!is_record(result) || !Array.isArray(result.messages)) {
    throw new Error('Не удалось разобрать отчёт eslint: у файла нет списка сообщений');
  }

  return list_of(result.messages, is_record).map((finding) => ({
    file: text_or(result.filePath, ''),
    line: position_or_first(finding.line),
    col: position_or_first(finding.column),
    severity: finding.severity === eslint_error_severity ? 'error' : 'warning',
    code: text_or(finding.ruleId, 'eslint'),
    message: text_or(finding.message, ''),
  }));
}

/** Throws when the report is JSON but not of the linter's form. */
export function parse_eslint_json(text: string): Problem[] {
  const results = parse_json(first_json_array(text));
  return Array.isArray(results) ? results.flatMap(problems_of_file) : [];
}
