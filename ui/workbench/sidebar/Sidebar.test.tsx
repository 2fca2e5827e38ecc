import { render, screen, waitFor, within } from '@testing-library/react';
import user from '@testing-library/user-event';
import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { WorkspaceStore } from '@/state/workspace_store';
import { Sidebar } from './Sidebar';
import { relative_age } from './tasks';

const day = 86_400;

const tasks = [
  { workspace: '/w/shop', title: 'Почини корзину', last_ts: 0, count: 2 },
  { workspace: '/w/blog', title: ' ', last_ts: 0, count: 1 },
];

const section = (name: string) => screen.getByRole('region', { name });

test.each([
  [-5, 'сейчас'],
  [59, 'сейчас'],
  [60, '1м'],
  [3599, '59м'],
  [day - 1, '23ч'],
  [27 * day, '27д'],
  [28 * day, '4н'],
  [364 * day, '52н'],
  [365 * day, '1г'],
])('an age of %i seconds reads %s', (age, text) => {
  expect(relative_age(1000, (1000 + age) * 1000)).toBe(text);
});

test('pinning moves a task up and is stored; a click on a row switches the project', async () => {
  const host = install_fake_host({ history_tasks: () => tasks, set_workspace: ({ path }) => path });
  host.kv.set('pinned', '["/w/notes", 7]');
  render(<Sidebar />);
  await screen.findByText('Почини корзину');

  await user.click(screen.getAllByTitle('Закрепить')[0] as HTMLElement);

  expect(section('Закреплённые')).toHaveTextContent('notesПочини корзину');
  expect(section('Задачи')).toHaveTextContent(/^Задачиblog$/);
  expect(section('Проекты')).toHaveTextContent('shopblog');
  expect(host.kv.get('pinned')).toBe('["/w/notes","/w/shop"]');
  expect(host.calls('set_workspace')).toEqual([]);

  await user.click(within(section('Задачи')).getByText('blog'));
  await waitFor(() => expect(WorkspaceStore.getState().workspace).toBe('/w/blog'));
  expect(section('Проекты')).toHaveTextContent('blogshop');
});

test('tasks that failed to load can be asked for again', async () => {
  const host = install_fake_host({ history_tasks: fails('locked') });
  render(<Sidebar />);
  const retry = await screen.findByText('Повторить');

  host.answer({ history_tasks: () => tasks });
  await user.click(retry);

  expect(await screen.findByText('Почини корзину')).toBeVisible();
});
