import { act, render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { fails, install_fake_host } from '@tests/support/fake_host';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { diff_line_kind } from './DiffView';
import { GitPanel } from './GitPanel';

const changes = [
  { path: 'new.ts', status: '??' },
  { path: 'gone.ts', status: 'D' },
];

test('tells the lines of a diff apart', () => {
  const kinds = ['--- a/x', '+++ b/x', '@@ -1 +1 @@', '-x', '+x', ''].map(diff_line_kind);

  expect(kinds).toEqual(['meta', 'meta', 'hunk', 'del', 'add', 'ctx']);
});

test('an error stands until a refresh succeeds; a deleted file cannot be opened', async () => {
  open_tabs('/p');
  const host = install_fake_host({ git_status: fails('не репозиторий') });
  render(<GitPanel />);
  expect(await screen.findByRole('alert')).toHaveTextContent('не репозиторий');

  host.answer({ git_status: () => changes });
  await user.click(screen.getByTitle('Обновить'));

  const rows = await screen.findAllByRole('listitem');
  expect(rows.map((row) => row.textContent)).toEqual(['Unew.tsоткрыть', 'Dgone.ts']);
});

test('a slow diff does not replace that of the file chosen after it', async () => {
  let finish_slow = (_diff: string) => {};
  open_tabs('/p');
  install_fake_host({
    git_status: () => changes,
    git_diff: ({ rel }) =>
      rel === 'new.ts' ? new Promise((resolve) => (finish_slow = resolve)) : Promise.reject('сбой'),
  });
  render(<GitPanel />);

  await user.click(await screen.findByText('new.ts'));
  await user.click(screen.getByText('gone.ts'));
  await act(async () => finish_slow('+late'));

  expect(screen.getByText('Ошибка: сбой')).toBeVisible();
});
