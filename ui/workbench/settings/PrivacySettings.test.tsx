import { screen } from '@testing-library/react';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test, vi } from 'vitest';

test('a prune, export or wipe that fails says so', async () => {
  const refuse = fails('База занята');
  const { host, user, press } = await open_settings('privacy', {
    history_prune: refuse,
    history_export: refuse,
    clear_all_data: refuse,
  });
  vi.spyOn(window, 'confirm').mockReturnValue(true);

  await user.selectOptions(screen.getByLabelText('Хранить историю чатов'), '7 дней');
  await press('Экспорт…');
  await press('Удалить');

  expect(host.calls('history_prune')).toEqual([{ days: 7 }]);
  expect(screen.getAllByText(/^Не удалось .*: База занята$/)).toHaveLength(3);
});

test('nothing is wiped when the user would rather keep unsaved edits', async () => {
  const { host, press } = await open_settings('privacy', { 'dialog.ask': () => false });
  open_tabs('/p', 'a.ts*');
  vi.spyOn(window, 'confirm').mockReturnValue(true);

  await press('Удалить');

  expect(host.calls('dialog.ask')).toHaveLength(1);
  expect(host.calls('clear_all_data')).toEqual([]);
});

test('an export is confirmed once a file is written, and a cancel changes nothing', async () => {
  const { host, press } = await open_settings('privacy', {
    history_export: () => '[]',
    export_text: () => null,
  });
  await press('Экспорт…');
  expect(screen.queryByText('Экспортировано')).toBeNull();

  host.answer({ export_text: ({ defaultName }) => `/home/me/${defaultName}` });
  await press('Экспорт…');
  expect(screen.getByText('Экспортировано')).toBeVisible();

  host.answer({ export_text: () => null });
  await press('Экспорт…');
  expect(host.calls('export_text')).toHaveLength(3);
  expect(screen.getByText('Экспортировано')).toBeVisible();
});
