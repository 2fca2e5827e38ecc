import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { in_checkout } from '@tests/support/checkout';
import { journey } from '@tests/support/journey';
import { process_runs } from '@tests/support/processes';
import { start_program } from '@tests/support/program';
import { wait_until } from '@tests/support/waiting';
import { expect, onTestFinished } from 'vitest';

journey('a tool server answers, and quitting ends one that is starting', async ({ desktop }) => {
  const { page, program } = await start_program(desktop);
  const id = 'everything';
  const command = in_checkout('node_modules/.bin/mcp-server-everything');

  expect(await page.invoke('mcp_connect', { id, command, args: [] })).toHaveProperty('serverInfo');
  expect(await page.invoke('mcp_list_tools', { id })).toContainEqual(
    expect.objectContaining({ name: 'echo' }),
  );
  expect(
    await page.invoke('mcp_call_tool', { id, name: 'echo', arguments: { message: 'эхо' } }),
  ).toContain('эхо');
  expect(await page.invoke('mcp_status')).toEqual({ [id]: true });
  await page.invoke('mcp_disconnect', { id });
  expect(await page.invoke('mcp_status')).toEqual({});

  const silent = { id, command: 'sh', args: ['-c', 'sleep 600 & echo $! > job; wait'] };
  await page.evaluate((args) => void window.zubHost?.invoke('mcp_connect', args), silent);
  const job = await wait_until('the server', () =>
    Number(readFileSync(join(desktop.home, 'job'), 'utf8')),
  );
  await program.quit();
  await expect.poll(() => process_runs(job)).toBe(false);
});

journey('a search may reach this machine, and a fetch may not', async ({ desktop }) => {
  const results = [{ title: 'Ответ', url: 'https://a.example', content: 'text' }];
  const server = createServer((_request, response) => response.end(JSON.stringify({ results })));
  onTestFinished(() => void server.close());
  await once(server.listen(0, '127.0.0.1'), 'listening');
  const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  const { page } = await start_program(desktop);

  expect(await page.invoke('web_search', { query: 'вопрос', searxngUrl: url })).toEqual([
    { title: 'Ответ', url: 'https://a.example', snippet: 'text' },
  ]);
  await expect(page.invoke('fetch_url', { url })).rejects.toThrow('внутренние адреса');
});

journey('the Yandex Disk token goes to the keyring and leaves it again', async ({ desktop }) => {
  const { page } = await start_program(desktop);
  const stored = () => desktop.secret('oauth-token', 'dev.brivel.ide.yandex-disk');

  await page.invoke('yadisk_authorize', { clientId: 'abc123' });
  await expect.poll(() => desktop.opened()).toEqual([expect.stringMatching(/client_id=abc123$/)]);

  await page.invoke('yadisk_set_token', { token: ' pasted-token ' });
  expect(await stored()).toBe('pasted-token');

  await page.invoke('yadisk_logout');
  expect(await stored()).toBeNull();
  expect(await page.invoke('yadisk_info')).toBeNull();
});
