import { screen } from '@testing-library/react';
import { fails } from '@tests/support/fake_host';
import { open_settings } from '@tests/support/open_settings';
import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';
import { add_server } from './mcp_servers';

test.each([
  ['  ', 'npx', 'Укажите имя и команду'],
  ['other', '   ', 'Укажите имя и команду'],
  ['other', '"" -y', 'Укажите имя и команду'],
  ['my fs_server', 'npx', 'Сервер с таким именем уже есть'],
])('refuses the server %j with the command %j', (name, command_line, refusal) => {
  add_server(' My FS Server ', 'npx -y "/my files"');

  expect(add_server(name, command_line)).toBe(refusal);
  expect(SettingsStore.getState().mcpServers).toEqual([
    {
      id: 'my-fs-server',
      name: 'My FS Server',
      command: 'npx',
      args: ['-y', '/my files'],
      enabled: true,
    },
  ]);
});

test('a server starts only after a yes, shows why it failed, and is stopped when deleted', async () => {
  add_server('fs', 'missing --flag');
  const { host, user, press, stored } = await open_settings('connectors-skills', {
    'dialog.ask': () => false,
    mcp_connect: fails('failed to start missing'),
    yadisk_info: () => null,
  });
  await user.click(screen.getByRole('tab', { name: 'Внешние коннекторы' }));

  await press('Подключить');
  expect(host.calls('dialog.ask')[0]?.message).toContain('\n\nmissing --flag\n\n');
  expect(host.calls('mcp_connect')).toEqual([]);

  host.answer({ 'dialog.ask': () => true });
  await press('Подключить');
  expect(screen.getByRole('alert')).toHaveTextContent('failed to start missing');

  await press('Удалить');
  expect(host.calls('mcp_disconnect')).toEqual([{ id: 'fs' }]);
  expect(stored().mcpServers).toEqual([]);
});
