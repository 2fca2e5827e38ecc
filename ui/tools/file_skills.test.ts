import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import type { SkillInfo } from '@/bridge/workspace_records';
import { ConnectorsStore } from './connectors_store';
import { load_relevant_skills, select_file_skills } from './file_skills';

const skills: SkillInfo[] = Object.entries({
  deploy: 'Выкладка сервиса на стенд',
  'sql-review': 'Use when checking database migrations',
  release: 'Выкладка сервиса: версия, журнал изменений',
}).map(([name, description]) => ({ name, description, path: `/s/${name}`, source: 'user' }));

test.each([
  ['сделай $Release', ['release']],
  ['$release $sql-review $deploy', ['deploy', 'sql-review']],
  ['use the database when needed', []],
  ['check this SQL', ['sql-review']],
  ['журнал выкладки сервисов', ['release', 'deploy']],
])('for "%s" chooses %j', (text, names) => {
  expect(select_file_skills(text, skills).map((skill) => skill.name)).toEqual(names);
});

test('adds the bodies of the chosen skills that are on, and nothing after a failure', async () => {
  const host = install_fake_host({ skills_list: () => skills, skill_read: ({ path }) => path });
  ConnectorsStore.getState().setFileSkill('deploy', false);

  expect(await load_relevant_skills('$deploy $release', '/p')).toBe(
    '\n\nRelevant skills (follow them when applicable):\n\n<skill name="release">\n/s/release\n</skill>',
  );

  host.answer({ skill_read: fails('gone') });
  expect(await load_relevant_skills('$release', '/p')).toBe('');
});
