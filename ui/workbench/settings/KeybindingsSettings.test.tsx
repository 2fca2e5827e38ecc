import { screen } from '@testing-library/react';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { default_keybindings } from '@/state/shortcuts';
import { WorkspaceStore } from '@/state/workspace_store';

test('a capture keeps every key from the page, and Escape only ends it', async () => {
  const { host, user, press } = await open_settings('keys');
  await press('Сохранить: Ctrl+S');
  await user.keyboard('{Shift}');
  expect(screen.getByText('Нажмите клавиши…')).toBeVisible();

  await user.keyboard('{Escape}');
  expect(screen.queryByText('Нажмите клавиши…')).toBeNull();
  expect(WorkspaceStore.getState().view).toBe('settings');
  expect(host.calls('kv_set')).toEqual([]);
});

test('a new chord is stored, and a reset restores even what the filter hides', async () => {
  const { user, press, fill, stored } = await open_settings('keys');
  await press('Сохранить: Ctrl+S');
  await user.keyboard('{Control>}{Shift>}k{/Shift}{/Control}');
  expect(stored().keybindings[0]).toMatchObject({ id: 'save', keys: 'Ctrl+Shift+K' });

  await fill('Поиск команд', 'ТЕРМ');
  expect(screen.getByRole('button', { name: /Ctrl/ })).toHaveAccessibleName('Терминал: Ctrl+`');

  await press('Сбросить');
  expect(stored().keybindings).toEqual(default_keybindings);
});
