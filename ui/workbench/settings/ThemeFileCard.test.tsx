import { screen } from '@testing-library/react';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { default_settings } from '@/state/settings';
import { export_theme_file } from '@/state/theme_file';

const chosen_preset = () => document.querySelector('[data-preset][aria-pressed="true"]');

test('a preset stays highlighted until one of its fields changes', async () => {
  const { press, stored } = await open_settings('appearance');

  await press(/^Paper/);
  expect(stored()).toMatchObject({ theme: 'light', uiSize: 14, density: 'spacious' });
  expect(stored()).not.toHaveProperty('format');
  expect(chosen_preset()).toHaveTextContent('Paper');

  await press('rose');
  expect(chosen_preset()).toBeNull();
});

test('an imported font is applied and shown even if the list lacks it', async () => {
  const file = export_theme_file({ ...default_settings, uiFont: 'Noto Serif' }, 'Книга');
  const { press } = await open_settings('appearance', { import_text: () => file });
  await press('Импорт…');

  expect(screen.getByText('Тема «Книга» применена')).toBeVisible();
  expect(screen.getByLabelText('Шрифт интерфейса')).toHaveValue('Noto Serif');
});

test('a faulty file lists its faults and changes nothing; a cancel clears the list', async () => {
  const file = export_theme_file({ ...default_settings, theme: 'light', uiSize: 40, edSize: 1 });
  const { host, press } = await open_settings('appearance', { import_text: () => file });

  await press('Импорт…');
  expect(screen.getByRole('alert')).toHaveTextContent('uiSize: 11–16; edSize: 10–22');
  expect(screen.getAllByText(/uiSize/)).toHaveLength(1);
  expect(screen.getByText(/^JSON-файл с проверкой формата/)).toBeVisible();
  expect(host.calls('kv_set')).toEqual([]);

  host.answer({ export_text: () => null });
  await press('Экспорт…');
  expect(screen.queryByText(/uiSize|Сохранено/)).toBeNull();
});
