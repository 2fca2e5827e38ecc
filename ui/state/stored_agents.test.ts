import { install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { default_agents_config, default_providers } from './agents';
import { load_agents_config } from './stored_agents';

function load_from(stored: string) {
  install_fake_host().kv.set('config', stored);
  return load_agents_config();
}

test('an old configuration gets current models, the Zub provider and Russian names', async () => {
  const config = await load_from(
    JSON.stringify({
      providers: [{ id: 'other' }],
      agents: [
        { id: 'coder', name: 'Coder', providerId: 'other', model: 'zub-tern-1', tools: ['mcp'] },
        { id: 'reviewer', name: 'Critic', model: 'zub-tern-2' },
        { id: 'mine', name: 'Coder', model: 'zub-lens', tools: 'all' },
        null,
      ],
      teams: [{ id: 'squad', name: 'Dev Squad' }],
      selected: 'team:squad',
    }),
  );

  expect(config).toMatchObject({
    providers: default_providers,
    agents: [
      { name: 'Программист', providerId: 'zub', model: 'zub-tern-1-2', tools: ['mcp'] },
      { name: 'Critic', model: 'zub-tern-2', systemPrompt: '' },
      { name: 'Coder', model: 'zub-tern-1-2', tools: [] },
    ],
    teams: [{ name: 'Команда', agentIds: [] }],
    selected: 'team:squad',
  });
});

test.each([
  ['{broken', null],
  ['{"agents":5,"teams":null,"selected":[],"tabs":1}', default_agents_config],
])('damaged text %s falls back', async (stored, config) => {
  expect(await load_from(stored)).toEqual(config);
});
