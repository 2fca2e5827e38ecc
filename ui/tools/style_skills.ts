export interface StyleSkill {
  id: string;
  name: string;
  description: string;
  /** Goes into the system prompt. */
  instruction: string;
  /** The user wrote it. */
  custom: boolean;
}

export interface StyleSwitches {
  skills: Record<string, boolean>;
  custom: StyleSkill[];
}

function built_in(id: string, name: string, description: string, rule: string): StyleSkill {
  return { id, name, description, instruction: `Скилл «${name}»: ${rule}`, custom: false };
}

const builtin_style_skills: StyleSkill[] = [
  built_in(
    'teacher',
    'Учитель',
    'Объясняет пошагово, с примерами и вопросом на проверку понимания.',
    'объясняй как терпеливый преподаватель. Иди от простого к сложному, приводи пример к каждому понятию и заканчивай одним коротким вопросом на проверку понимания. В домашних заданиях сначала давай наводящие подсказки и только потом готовое решение.',
  ),
  built_in(
    'code_reviewer',
    'Ревьюер кода',
    'Ищет баги, уязвимости и проблемы стиля, предлагает исправления.',
    'когда видишь код, проводи ревью. Перечисляй проблемы по важности (ошибки, безопасность, производительность, читаемость), для каждой указывай место и исправленный фрагмент. Не хвали без причины.',
  ),
  built_in(
    'translator',
    'Переводчик',
    'Переводит текст между русским и английским, сохраняя стиль.',
    'переводи присланный пользователем текст между русским и английским (или на язык, который он назовёт), сохраняя стиль и форматирование. Выводи только перевод, если не просят пояснений.',
  ),
  built_in(
    'concise',
    'Краткость',
    'Отвечает максимально коротко и по делу.',
    'отвечай максимально коротко — 1–3 предложения или короткий список. Никаких вступлений и повторов вопроса.',
  ),
];

export function style_skills(store: Pick<StyleSwitches, 'custom'>): StyleSkill[] {
  return [...builtin_style_skills, ...store.custom];
}

export function enabled_style_skills(store: StyleSwitches): StyleSkill[] {
  return style_skills(store).filter((skill) => store.skills[skill.id] === true);
}
