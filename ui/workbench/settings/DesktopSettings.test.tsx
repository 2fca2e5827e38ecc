import { screen } from '@testing-library/react';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';

const hotkey_label = 'Горячая клавиша быстрой панели';

test.each([
  [' Ctrl+Shift+K ', () => null, 'ctrl+shift+k', 'Хоткей применён'],
  ['', () => null, '', 'Хоткей отключён'],
  ['ctrl+q', fails('Сочетание занято'), 'ctrl+alt+space', 'Сочетание занято'],
])('applying the hotkey %j', async (typed, set_quick_hotkey, kept, line) => {
  const { press, fill } = await open_settings('desktop', { set_quick_hotkey });
  await fill(hotkey_label, typed);
  await press('Применить');

  expect(SettingsStore.getState().quickHotkey).toBe(kept);
  expect(screen.getByText(line)).toBeVisible();
});

test('the autostart box shows only what the host has confirmed', async () => {
  const { host, user } = await open_settings('desktop', {
    autostart_get: () => true,
    autostart_set: fails('Нет доступа'),
  });
  const box = screen.getByLabelText('Автозапуск');

  await user.click(box);
  expect(box).toBeChecked();
  expect(screen.getByRole('alert')).toHaveTextContent('Нет доступа');

  host.answer({ autostart_set: ({ on }) => on });
  await user.click(box);
  expect(box).not.toBeChecked();
  expect(screen.queryByRole('alert')).toBeNull();
});
