import { act, screen } from '@testing-library/react';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { WorkspaceStore } from '@/state/workspace_store';

const switch_of = (name: string) => screen.getByRole('switch', { name });

test('connectors store their switch at once, and the address only when it was changed', async () => {
  const { host, user, fill, stored } = await open_settings('connectors-skills');
  await user.click(screen.getByLabelText('SearXNG'));
  await user.tab();
  expect(host.calls('kv_set')).toEqual([]);

  await fill('SearXNG', ' http://search.lan ');
  await user.click(switch_of('Калькулятор'));
  expect(screen.getByLabelText('SearXNG')).toHaveValue('http://search.lan');
  expect(stored('connectors')).toMatchObject({
    searxngUrl: 'http://search.lan',
    connectors: { calculator: false },
  });
});

test('a skill of the user is refused while incomplete, then listed switched on', async () => {
  const { user, press, fill, stored } = await open_settings('connectors-skills');
  await user.click(screen.getByRole('tab', { name: 'Скиллы' }));

  await fill('Название', 'Пират');
  await press('Добавить');
  expect(screen.getByRole('alert')).toHaveTextContent('Заполните название и инструкцию');

  await fill('Инструкция', 'Говори как пират');
  await press('Добавить');
  expect(switch_of('Пират')).toBeChecked();
  expect(screen.getByLabelText('Название')).toHaveValue('');

  await press('Удалить');
  expect(stored('connectors').custom).toEqual([]);
});

test('the skills of a project appear when it is opened, and can be switched off', async () => {
  const { user } = await open_settings('connectors-skills', {
    skills_list: ({ workspace }) =>
      workspace
        ? [{ name: 'deploy', description: '', path: '/app/SKILL.md', source: 'workspace' }]
        : [],
  });
  await user.click(screen.getByRole('tab', { name: 'Скиллы' }));
  await act(async () => WorkspaceStore.setState({ workspace: '/app' }));
  expect(switch_of('deploy')).toBeChecked();

  await user.click(switch_of('deploy'));
  expect(switch_of('deploy')).not.toBeChecked();
});
