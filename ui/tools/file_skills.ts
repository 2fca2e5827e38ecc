import { first_characters } from '@/base/text';
import { host_invoke } from '@/bridge/host';
import type { SkillInfo } from '@/bridge/workspace_records';
import { file_skill_enabled } from './connectors_store';

const max_chosen_skills = 2;
const max_body_characters = 12_000;
const min_word_length = 3;
const min_shared_words = 2;

/** Words that begin alike count as one, which is enough for Russian endings. */
const stem_length = 5;

const stop_words = new Set(
  'the and for with this that как что это для или use when file files'.split(' '),
);

function skill_words(text: string): string[] {
  const words = text.toLowerCase().split(/[^\p{L}\p{N}]+/u);
  return words.filter((word) => word.length >= min_word_length && !stop_words.has(word));
}

function shares_stem(skill_word: string, asked_word: string): boolean {
  return (
    asked_word.length >= stem_length && asked_word.startsWith(skill_word.slice(0, stem_length))
  );
}

function shared_word_count(skill: SkillInfo, asked: string[]): number {
  const words = [...new Set(skill_words(`${skill.name} ${skill.description}`))];
  const is_shared = (word: string) =>
    asked.some((asked_word) => asked_word === word || shares_stem(word, asked_word));

  return words.filter(is_shared).length;
}

/** The skills that `text` mentions as $name, or else those whose description fits it best. */
export function select_file_skills(
  text: string,
  skills: SkillInfo[],
  count = max_chosen_skills,
): SkillInfo[] {
  const lower_text = text.toLowerCase();
  const mentioned = skills.filter((skill) => lower_text.includes(`$${skill.name.toLowerCase()}`));
  if (mentioned.length > 0) return mentioned.slice(0, count);

  const asked = [...new Set(skill_words(text))];
  return skills
    .map((skill) => ({ skill, score: shared_word_count(skill, asked) }))
    .filter(({ score }) => score >= min_shared_words)
    .sort((first, second) => second.score - first.score)
    .slice(0, count)
    .map(({ skill }) => skill);
}

async function skill_element({ name, path }: SkillInfo, workspace: string | null) {
  const body = await host_invoke('skill_read', { workspace, path });
  return `\n\n<skill name="${name}">\n${first_characters(body, max_body_characters)}\n</skill>`;
}

/** An addition to a system prompt. Empty when no skill fits or one cannot be read. */
export async function load_relevant_skills(
  text: string,
  workspace: string | null,
): Promise<string> {
  try {
    const skills = await host_invoke('skills_list', { workspace });
    const enabled = skills.filter((skill) => file_skill_enabled(skill.name));
    const chosen = select_file_skills(text, enabled);
    if (chosen.length === 0) return '';

    const elements = await Promise.all(chosen.map((skill) => skill_element(skill, workspace)));
    return `\n\nRelevant skills (follow them when applicable):${elements.join('')}`;
  } catch {
    return '';
  }
}
