// What the model says when nobody scripted it: a fixed tour of what the program can show and do.
import { type ModelRequest, offered_tools, text_of, tool_results } from './completions.ts';
import { call_tool, type ModelStep, think, words } from './steps.ts';

const notice = '**Это заглушка сервиса Zub:** ответ составлен по сценарию, а не моделью.';

/** The only file that the tour writes, so it cannot spoil the user's own. */
const notes_file = 'stand-in-notes.md';

const max_quoted_lines = 12;

function question_of({ messages }: ModelRequest): string {
  const [first_line = ''] = text_of(messages.findLast(({ role }) => role === 'user')).split('\n');
  return first_line;
}

function excerpt(text: string): string {
  const lines = text.trimEnd().split('\n').slice(0, max_quoted_lines);
  return ['````text', ...lines, '````'].join('\n');
}

function file_worth_reading(listing: string): string | undefined {
  const names = listing.match(/[\w.-]+\.(md|txt|json|toml|ts|js|py|rs|cpp)$/gm) ?? [];
  return names.find((name) => /^readme/i.test(name)) ?? names[0];
}

function answer(...paragraphs: string[]): ModelStep[] {
  const reasoning = words('Читаю вопрос и собираю ответ по сценарию.').map(think);
  return [...reasoning, ...words([notice, ...paragraphs].join('\n\n'))];
}

function plain_chat(request: ModelRequest): ModelStep[] {
  return answer(
    `> ${question_of(request)}`,
    '### Что можно попробовать',
    [
      '1. Откройте папку и спросите о проекте: я прочитаю его через инструменты.',
      '2. Выберите режим *Build*: я предложу правку и команду.',
      '3. Подключите настоящий сервис:',
    ].join('\n'),
    '```sh\nscripts/run --service https://адрес-сервиса\n```',
  );
}

function read_project(request: ModelRequest): ModelStep[] {
  const [listing, content] = tool_results(request);
  if (listing === undefined) return [think('Смотрю проект.'), call_tool('list_dir', { path: '.' })];

  const path = file_worth_reading(listing);
  if (path && content === undefined) return [call_tool('read_file', { path })];

  const reading = content === undefined ? [] : [`### Начало \`${path}\``, excerpt(content)];
  return answer(`> ${question_of(request)}`, '### В проекте', excerpt(listing), ...reading);
}

function change_project(request: ModelRequest): ModelStep[] {
  const [listing, written, ran] = tool_results(request);
  if (listing === undefined) return [call_tool('list_dir', { path: '.' })];

  if (written === undefined) {
    const content = `# Заметки заглушки\n\nЗадача: ${question_of(request)}\n\n${excerpt(listing)}\n`;
    return [call_tool('write_file', { path: notes_file, content })];
  }
  if (ran === undefined) return [call_tool('run_command', { command: `wc -l ${notes_file}` })];

  return answer(`Правка \`${notes_file}\`: ${written}`, 'Команда:', excerpt(ran));
}

export function demo_reply(request: ModelRequest): ModelStep[] {
  const tools = offered_tools(request);
  if (tools.includes('write_file')) return change_project(request);
  if (tools.includes('list_dir')) return read_project(request);
  return plain_chat(request);
}
