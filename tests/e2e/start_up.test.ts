import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { journey } from '@tests/support/journey';
import { launch, start_program } from '@tests/support/program';
import { expect } from 'vitest';

const data_dir = '.local/share/dev.brivel.ide';

journey(
  'keeps records, history, secrets and local storage across a restart',
  async ({ desktop }) => {
    desktop.write_file(`${data_dir}/secrets.json`, '{"search:brave":"old key"}');
    const first = await start_program(desktop, { env: { BRIVEL_VIEW: '', brivel_x: '1' } });
    expect(await first.page.invoke('startup_env')).toEqual({ BRIVEL_VIEW: '' });
    await first.page.invoke('kv_set', { key: 'note', value: 'заметка' });
    await first.page.invoke('history_add', {
      workspace: '/p',
      msg: { role: 'user', content: 'hi' },
    });
    await first.page.evaluate(() => localStorage.setItem('kept', 'yes'));
    expect(await first.program.quit()).toBe(0);
    expect(first.program.errors).toContain('[zub] migrated 1 secrets from secrets.json');
    expect(existsSync(join(desktop.data_dir, 'secrets.json'))).toBe(false);

    const { page } = await start_program(desktop);
    expect(await page.invoke('kv_get', { key: 'note' })).toBe('заметка');
    expect(await page.invoke('history_tasks')).toMatchObject([{ workspace: '/p', title: 'hi' }]);
    expect(await page.invoke('get_secret', { key: 'search:brave' })).toBe('old key');
    expect(await page.evaluate(() => localStorage.getItem('kept'))).toBe('yes');
  },
);

journey(
  'clearing all data reports a broken store and still clears the secrets',
  async ({ desktop }) => {
    const { page } = await start_program(desktop);
    await page.invoke('set_secret', { key: 'search:tavily', value: 'key' });
    await desktop.run('sqlite3', join(desktop.data_dir, 'brivel.db'), 'DROP TABLE messages');

    await expect(page.invoke('clear_all_data')).rejects.toThrow('no such table: messages');

    expect(await desktop.secret('search:tavily')).toBeNull();
  },
);

journey('without a keyring a secret is refused, not written to a file', async ({ desktop }) => {
  const env = { DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent' };
  const { page } = await start_program(desktop, { env });

  await expect(page.invoke('set_secret', { key: 'name', value: 'hunter2' })).rejects.toThrow(
    "keychain write failed: Couldn't access platform secure storage: ",
  );

  expect(readdirSync(desktop.data_dir).sort()).toEqual(['brivel.db', 'webview']);
});

journey('a store that cannot be opened ends the start and is left alone', async ({ desktop }) => {
  const notes = 'not a database\n'.repeat(100);
  const store = desktop.write_file(`${data_dir}/brivel.db`, notes);

  const program = launch(desktop);

  expect(await program.exit).toBe(101);
  await expect
    .poll(() => program.errors)
    .toContain('Failed to setup app: error encountered during setup hook: file is not a database');
  expect(readFileSync(store, 'utf8')).toBe(notes);
});
