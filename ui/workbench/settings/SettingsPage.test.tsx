import { fireEvent, screen } from '@testing-library/react';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { grouped_sections, settings_sections } from './sections';

const current_view = () => WorkspaceStore.getState().view;

test('every section is listed once, and one without a group ends the last', () => {
  const groups = grouped_sections().map((group) => group.sections.map(({ id }) => id));

  expect(groups.flat().sort()).toEqual(settings_sections.map(({ id }) => id).sort());
  expect(groups.at(-1)).toEqual(['privacy', 'about']);
});

test('an unknown section shows the first, where the language switches every text', async () => {
  const { press } = await open_settings('gone');
  await press('English');

  expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('General');
  expect(screen.getByRole('button', { current: 'page' })).toHaveTextContent('General');

  await press('Back to work');
  expect(current_view()).toBe('files');
});

test('Escape leaves the page unless a dialog is open', async () => {
  const { user } = await open_settings('general');
  const dialog = document.body.appendChild(document.createElement('div'));
  dialog.setAttribute('role', 'dialog');

  await user.keyboard('{Escape}');
  dialog.remove();
  expect(current_view()).toBe('settings');

  await user.keyboard('{Escape}');
  expect(current_view()).toBe('files');
});

test.each(settings_sections)('every control of $id has a name', async ({ id }) => {
  SettingsStore.setState({ searchProvider: 'brave' });
  await open_settings(id, {
    account_info: () => ({ signedIn: false, keyPrefix: null, baseUrl: '' }),
  });

  for (const control of document.querySelectorAll('button, input, select, textarea')) {
    expect(control).toHaveAccessibleName();
  }
});

test('controls store their field at once, in its own type', async () => {
  const { user, press, stored } = await open_settings('editor');
  await press('8');
  await user.click(screen.getByRole('switch', { name: 'Мини-карта' }));

  await press('Внешний вид');
  const slider = screen.getByLabelText('Межстрочный интервал');
  fireEvent.change(slider, { target: { value: 1.2 + 0.1 * 6 } });

  await press('Агенты');
  await user.selectOptions(screen.getByLabelText('Агент по умолчанию'), 'Команда');

  expect(stored()).toMatchObject({
    tabSize: 8,
    minimap: true,
    lineHeight: 1.8,
    defaultAgent: 'team:squad',
  });
  expect(stored('config').selected).toBe('team:squad');
});

test.each([
  ['agent', 'Макс. шагов', '7', { agentMaxSteps: 7 }],
  ['agent', 'Макс. шагов', '0', { agentMaxSteps: 15 }],
  ['agent', 'Макс. шагов', '80', { agentMaxSteps: 50 }],
  ['agent', 'Макс. шагов', '-3', { agentMaxSteps: 1 }],
  ['models', 'Макс. токенов', '', { maxTokens: 0 }],
  ['models', 'Макс. токенов', '-5', { maxTokens: 0 }],
  ['models', 'Макс. токенов', '99.9', { maxTokens: 100 }],
])('%s: «%s» typed as %j stores %j', async (section, label, typed, fields) => {
  const { user, fill, stored } = await open_settings(section);
  await fill(label, typed);
  await user.tab();

  expect(stored()).toMatchObject(fields);
  expect(screen.getByLabelText(label)).toHaveValue(Object.values(fields)[0]);
});
