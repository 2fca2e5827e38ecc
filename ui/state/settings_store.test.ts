import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { default_settings } from './settings';
import { SettingsStore } from './settings_store';

async function load_from(stored: string) {
  const host = install_fake_host();
  host.kv.set('settings', stored);
  await SettingsStore.getState().load();
  return host;
}

test('an update writes the whole record, with the fields of newer versions', async () => {
  const host = await load_from('{"language":"en","future":[1],"update":5}');

  SettingsStore.getState().update({ uiSize: 15 });

  expect(JSON.parse(host.kv.get('settings') ?? '')).toEqual({
    ...default_settings,
    language: 'en',
    uiSize: 15,
    future: [1],
  });
});

test.each([
  '{broken',
  'null',
  '[1]',
  '{"uiSize":"big","theme":null,"keybindings":{},"mcpServers":[null,{"id":1}],"widgetLayout":7}',
])('the stored text %s leaves the defaults', async (stored) => {
  await load_from(stored);

  expect(SettingsStore.getState()).toMatchObject({ ...default_settings, loaded: true });
});

test('a store that fails still lets settings change for this run', async () => {
  install_fake_host({ kv_get: fails('locked'), kv_set: fails('locked') });

  await SettingsStore.getState().load();
  SettingsStore.getState().update({ theme: 'light' });

  expect(SettingsStore.getState()).toMatchObject({ theme: 'light', loaded: true });
});
