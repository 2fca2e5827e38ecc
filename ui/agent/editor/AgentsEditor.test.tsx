import { render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { load_agents_config } from '@/state/stored_agents';
import { ToastStore } from '@/state/toasts';
import { AgentsEditor } from './AgentsEditor';

const stored_ids = async () => (await load_agents_config())?.agents.map(({ id }) => id);
const toasts = () => ToastStore.getState().items.map(({ text }) => text);

test('stores every edit of a new agent', async () => {
  install_fake_host();
  render(<AgentsEditor />);

  await user.click(screen.getByTitle('Новый агент'));
  await user.type(screen.getByLabelText('Имя'), ' 2');
  await user.selectOptions(screen.getByLabelText('Модель'), 'Zub Tern 2');
  await user.click(screen.getByRole('button', { name: 'mcp' }));
  await user.click(screen.getByRole('button', { name: 'files' }));

  expect((await load_agents_config())?.agents.at(-1)).toMatchObject({
    name: 'Новый агент 2',
    model: 'zub-tern-2',
    tools: ['mcp'],
  });
});

test('imports its own export, and deletes one twin without the other', async () => {
  const host = install_fake_host({ export_text: () => '/saved' });
  host.answer({ import_text: () => host.calls('export_text')[0]?.content ?? null });
  render(<AgentsEditor />);

  await user.click(screen.getByTitle('Экспорт JSON'));
  await user.click(screen.getByTitle('Импорт JSON'));
  await user.click(screen.getAllByRole('button', { name: /Ревьюер/ })[0] as HTMLElement);
  await user.click(screen.getByText('Удалить'));

  expect(await stored_ids()).toEqual(['researcher', 'coder', 'researcher', 'coder', 'reviewer']);
  expect(toasts()).toEqual([]);
});

test('skips what is malformed in a file, and says so', async () => {
  const agents = [
    { id: 'ok', name: 'Ok' },
    null,
    { id: 'a', name: {} },
    { id: 'b', name: '', tools: 5 },
  ];
  const files = ['not JSON', JSON.stringify({ agents, teams: 'none' })];
  install_fake_host({ import_text: () => files.shift() ?? null });
  render(<AgentsEditor />);

  await user.click(screen.getByTitle('Импорт JSON'));
  await user.click(screen.getByTitle('Импорт JSON'));

  expect(await stored_ids()).toEqual(['researcher', 'coder', 'reviewer', 'ok']);
  expect(toasts()).toEqual([
    'Не удалось импортировать агентов: файл не содержит JSON с агентами',
    'Пропущено записей неверного формата: 4',
  ]);
});
