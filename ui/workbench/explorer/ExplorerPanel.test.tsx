import { render, screen, waitFor } from '@testing-library/react';
import user from '@testing-library/user-event';
import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { open_tabs, tab_paths } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { WorkspaceStore } from '@/state/workspace_store';
import { ExplorerPanel } from './ExplorerPanel';

const folders: Record<string, string[]> = {
  '/p': ['src', 'src2'],
  '/p/src': ['a.ts'],
  '/p/src2': ['b.ts'],
};

async function show_explorer(answers: Answers = {}) {
  open_tabs('/p', 'src2/b.ts', 'src/a.ts*');
  const host = install_fake_host({
    list_dir: ({ path }) =>
      (folders[path] ?? []).map((name) => {
        return { name, path: `${path}/${name}`, is_dir: !name.includes('.') };
      }),
    'dialog.ask': () => true,
    ...answers,
  });

  render(<ExplorerPanel />);
  await screen.findByText('a.ts');
  return host;
}

async function choose(item: string, entry: string) {
  await user.pointer({ keys: '[MouseRight]', target: screen.getByText(entry) });
  await user.click(screen.getByRole('menuitem', { name: item }));
}

test('reads only the folders that are open, "src" being open from the start', async () => {
  const host = await show_explorer();
  expect(host.calls('list_dir')).toEqual([{ path: '/p' }, { path: '/p/src' }]);

  await user.click(screen.getByText('src2'));

  expect(await screen.findByText('b.ts')).toBeVisible();
});

test('a bad or refused name stays in the box with the reason', async () => {
  const host = await show_explorer({ fs_create: fails('уже существует') });

  await choose('Новый файл', 'a.ts');
  await user.keyboard('a/{Enter}');
  expect(await screen.findByRole('alert')).toHaveTextContent('запрещённые символы');

  await user.keyboard('{Backspace}.ts {Enter}');
  await screen.findByText('уже существует');
  await user.tab();
  expect(screen.getByLabelText('Новый файл в /src')).toHaveValue('a.ts ');
  expect(host.calls('fs_create')).toEqual([{ path: '/p/src/a.ts', isDir: false }]);
});

test('renaming a folder takes its tabs and their edits along', async () => {
  await show_explorer({ fs_rename: () => null });

  await choose('Переименовать', 'src');
  await user.keyboard('{Control>}a{/Control}lib{Enter}');

  await waitFor(() => expect(tab_paths()).toEqual(['/p/src2/b.ts', '/p/lib/a.ts']));
  expect(WorkspaceStore.getState()).toMatchObject({
    active: '/p/lib/a.ts',
    tabs: [{}, { content: 'edited' }],
  });
});

test('deleting a folder asks once and closes only the tabs under it', async () => {
  const host = await show_explorer({ fs_delete: () => null });

  await choose('Удалить', 'src');

  await waitFor(() => expect(tab_paths()).toEqual(['/p/src2/b.ts']));
  expect(host.calls('dialog.ask')).toHaveLength(1);
  expect(host.calls('fs_delete')).toEqual([{ path: '/p/src', toTrash: true }]);
});

test.each([
  [false, [true]],
  [true, [true, false]],
])('when the trash fails, the answer %s decides about erasing', async (consent, attempts) => {
  const host = await show_explorer({
    fs_delete: fails('нет доступа'),
    'dialog.ask': ({ message }) => !message.includes('безвозвратно') || consent,
  });

  await choose('Удалить', 'a.ts');

  expect(await screen.findByRole('alert')).toHaveTextContent('нет доступа');
  expect(host.calls('fs_delete').map((call) => call.toTrash)).toEqual(attempts);
  expect(tab_paths()).toHaveLength(2);
});
