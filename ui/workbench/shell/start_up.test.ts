import { type Answers, fails, install_fake_host } from '@tests/support/fake_host';
import { beforeEach, expect, test, vi } from 'vitest';
import { listen_page_event } from '@/base/page_events';
import type { Settings } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import { WorkspaceStore } from '@/state/workspace_store';
import { start_workbench } from './start_up';

beforeEach(() => {
  vi.useFakeTimers();
});

async function start(settings: Partial<Settings>, switches = {}, answers: Answers = {}) {
  const host = install_fake_host({
    startup_env: () => switches,
    set_workspace: ({ path }) => path,
    set_quick_hotkey: () => null,
    read_file: () => 'text',
    ...answers,
  });
  host.kv.set('settings', JSON.stringify(settings));

  await start_workbench();
  return host;
}

test.each([
  ['last', {}, '/last'],
  ['welcome', { BRIVEL_OPEN: 'a.ts' }, null],
  ['empty', { BRIVEL_WORKSPACE: '/given' }, '/given'],
] as const)('the start-up choice %s with %j', async (startup, switches, workspace) => {
  await start({ startup, lastWorkspace: '/last', defaultAgent: 'reviewer' }, switches);

  expect(WorkspaceStore.getState()).toMatchObject({ workspace, tabs: [], selected: 'reviewer' });
  expect(SettingsStore.getState().lastWorkspace).toBe(workspace ?? '/last');
});

test('applies the switches without storing the theme, then announces them', async () => {
  const switches = {
    BRIVEL_WORKSPACE: '/p',
    BRIVEL_OPEN: 'a.ts',
    BRIVEL_MAXIMIZE: '0',
    BRIVEL_TERMINAL: '1',
    BRIVEL_THEME: 'light',
    BRIVEL_VIEW: 'settings',
    BRIVEL_AGENT: 'team:squad',
  };
  const announced = vi.fn();
  listen_page_event('brivel-env', announced);

  const host = await start({}, switches);
  vi.advanceTimersByTime(600);

  expect(WorkspaceStore.getState()).toMatchObject({
    active: '/p/a.ts',
    bottomOpen: true,
    view: 'settings',
    settingsSection: 'general',
    selected: 'team:squad',
  });
  expect(SettingsStore.getState().theme).toBe('light');
  expect(host.kv.get('settings')).toContain('"theme":"zub"');
  expect(host.calls('window.maximize')).toHaveLength(1);
  expect(host.calls('set_quick_hotkey')).toEqual([]);
  expect(announced).toHaveBeenCalledExactlyOnceWith(switches);
});

test('a workspace that is gone does not stop the rest of the start', async () => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});

  const host = await start(
    { lastWorkspace: '/gone', quickHotkey: '' },
    {},
    { startup_env: fails('no'), set_workspace: fails('no such folder') },
  );

  expect(WorkspaceStore.getState().workspace).toBeNull();
  expect(host.calls('set_quick_hotkey')).toEqual([{ accel: '' }]);
});
