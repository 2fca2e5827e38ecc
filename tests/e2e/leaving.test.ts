import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { process_runs } from '@tests/support/processes';
import { start_signed_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import type { StandIn } from '@tools/stand-in/stand_in';
import { hold } from '@tools/stand-in/steps';
import { expect } from 'vitest';

/** A shell line that starts an endless job and leaves its process id in the file `name`. */
const job = (name: string) => `sleep 600 & echo $! > ~/${name}; wait\n`;

function job_id(desktop: Desktop, name: string): Promise<number> {
  return wait_until(name, () => Number(readFileSync(join(desktop.home, name), 'utf8')));
}

/** Calls a command that will not answer. */
function begin(page: Page, command: string, args: object = {}): Promise<void> {
  return page.evaluate((name, sent) => void window.zubHost?.invoke(name, sent), command, args);
}

async function begin_terminal_and_streams(page: Page, service: StandIn): Promise<void> {
  const id = await page.invoke('pty_spawn', { cwd: '/', cols: 80, rows: 24 });
  await page.invoke('pty_write', { id, data: job('terminal') });

  service.model.script(['The start', hold()]);
  service.agent.script(['The start', hold()]);
  const messages = [{ role: 'user', content: 'hello' }];
  const req = { stream_id: 'held', model: 'zub-tern-2', messages };
  await begin(page, 'chat_stream', { req });
  await begin(page, 'agent_stream', { req });
  await expect.poll(() => service.agent.exchanges).toHaveLength(1);
  await expect.poll(() => service.model.exchanges).toHaveLength(1);
}

journey('quitting waits for nothing and leaves nothing running', async ({ desktop, service }) => {
  const { page, program } = await start_signed_in(desktop, service);
  await begin_terminal_and_streams(page, service);
  await begin(page, 'agent_run', { cwd: '/', cmd: job('command') });
  await begin(page, 'mcp_connect', { id: 'slow', command: 'sh', args: ['-c', job('server')] });
  await begin(page, 'account_login_browser');
  await expect.poll(() => desktop.opened()).toHaveLength(1);
  const jobs = await Promise.all(
    ['terminal', 'command', 'server'].map((name) => job_id(desktop, name)),
  );

  // The program may be gone before the driver has had its answer.
  begin(page, 'app_quit').catch(() => {});

  expect(await program.exit).toBe(0);
  await expect.poll(() => jobs.filter(process_runs)).toEqual([]);
});

journey(
  'a page that is reloaded takes its shells and streams along',
  async ({ desktop, service }) => {
    const { page } = await start_signed_in(desktop, service);
    await begin_terminal_and_streams(page, service);
    const shell_job = await job_id(desktop, 'terminal');

    await page.evaluate(() => void setTimeout(() => location.reload()));

    await expect.poll(() => process_runs(shell_job)).toBe(false);
    await expect.poll(() => service.model.exchanges[0]?.state).toBe('abandoned');
    await expect.poll(() => service.agent.exchanges[0]?.state).toBe('abandoned');
  },
);
