import { fireEvent, screen } from '@testing-library/react';
import { open_settings } from '@tests/support/open_settings';
import { expect, onTestFinished, test } from 'vitest';
import { follow_logo_key } from '@/base/logo_key';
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

/** As the desktop delivers them: the logo key a key of its own, the next without `metaKey`. */
function press_on_desktop(...steps: [type: 'keyDown' | 'keyUp', key: string][]) {
  for (const [type, key] of steps)
    fireEvent[type](document.activeElement ?? document.body, { key });
}

test('the logo key held down makes a Ctrl chord', async () => {
  onTestFinished(follow_logo_key());
  const { press, stored } = await open_settings('keys');
  await press('Сохранить: Ctrl+S');
  press_on_desktop(['keyDown', 'Super'], ['keyDown', 'k'], ['keyUp', 'k'], ['keyUp', 'Super']);
  expect(stored().keybindings[0]).toMatchObject({ id: 'save', keys: 'Ctrl+K' });

  await press('Поиск: Ctrl+Shift+F');
  press_on_desktop(['keyDown', 'Super'], ['keyUp', 'Super'], ['keyDown', 'F5']);
  expect(stored().keybindings[2]).toMatchObject({ id: 'search', keys: 'F5' });
});
