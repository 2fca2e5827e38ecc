import { first_characters } from '@/base/text';
import { page_model_catalog } from '@/state/catalog';

export interface Report {
  role: string;
  text: string;
}

const max_report_characters = 8000;

export const heavy_roles = ['analyst', 'skeptic', 'planner'].slice(
  0,
  page_model_catalog.agent.heavySubagents,
);

/** Asks every role at once. The reports come in the order of the roles. */
export function gather_reports(ask: (role: string) => Promise<string>): Promise<Report[]> {
  return Promise.all(heavy_roles.map(async (role) => ({ role, text: await ask(role) })));
}

export function merge_prompt(task: string, reports: Report[]): string {
  const sections = reports.map(
    ({ role, text }, index) =>
      `### ${index + 1}. ${role}\n${first_characters(text, max_report_characters)}`,
  );

  return [
    `Task: ${task}`,
    `Independent reports from ${reports.length} sub-agents:`,
    ...sections,
    'Merge them: resolve disagreements, keep what is correct, and produce the final result.',
  ].join('\n\n');
}
