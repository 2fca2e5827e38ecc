import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { ask, finished_reply } from '@tests/support/chat_page';
import { in_checkout } from '@tests/support/checkout';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { wait_for_child } from '@tests/support/processes';
import { start_program } from '@tests/support/program';
import { use_service, workbench } from '@tests/support/service';
import { show_section } from '@tests/support/settings_page';
import { expect } from 'vitest';

/** Bytes by the name of the place where they were found. */
type Places = Map<string, Buffer>;

const password = 'password-7c1e';
const search_key = 'search-key-90ab';
const disk_token = 'disk-token-44fd';

function files_under(folder: string): Places {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  const files = entries.filter((entry) => entry.isFile());
  const paths = files.map((file) => join(file.parentPath, file.name));
  return new Map(paths.flatMap(read_if_there));
}

/** A cache or a short-lived process may be gone by the time that it is read. */
function read_if_there(path: string): [string, Buffer][] {
  try {
    return [[path, readFileSync(path)]];
  } catch {
    return [];
  }
}

/** The command lines and environments of a process and all that descend from it. */
async function process_tree(desktop: Desktop, pid: string): Promise<Places> {
  const places = new Map([`/proc/${pid}/cmdline`, `/proc/${pid}/environ`].flatMap(read_if_there));
  const children = await desktop.run('pgrep', '--parent', pid).catch(() => '');
  for (const child of children.match(/\d+/g) ?? []) {
    for (const [name, bytes] of await process_tree(desktop, child)) places.set(name, bytes);
  }
  return places;
}

/** The web view keeps its storage in UTF-16. */
function places_holding(places: Places, text: string): string[] {
  const holds = (bytes: Buffer) => bytes.includes(text) || bytes.includes(text, 0, 'utf16le');
  return [...places].filter(([, bytes]) => holds(bytes)).map(([name]) => name);
}

async function enter_connector_secrets(desktop: Desktop, page: Page): Promise<void> {
  await show_section(page, 'web');
  await page.click({ text: 'Brave' });
  await page.fill('input[type="password"]', search_key);
  await page.click('#settings-back');
  await expect.poll(() => desktop.secret('search:brave')).toBe(search_key);

  await page.invoke('yadisk_set_token', { token: disk_token });
}

journey('no secret reaches a file, standard error or a child', async ({ desktop, service }) => {
  const project = dirname(desktop.write_file('shop/note.txt', ''));
  service.settings.password = password;
  use_service(desktop, service);
  const { page, program } = await start_program(desktop, { env: { BRIVEL_WORKSPACE: project } });

  await page.fill('#login-email', service.settings.email);
  await page.fill('#login-password', `${password}\n`);
  await page.wait_for(workbench);
  await enter_connector_secrets(desktop, page);

  service.model.script('Ответ.');
  await ask(page, 'harmless-question');
  expect(await finished_reply(page)).toContain('Ответ.');

  const server = in_checkout('node_modules/.bin/mcp-server-everything');
  const command = { cwd: project, cmd: 'sleep 601' };
  await page.invoke('pty_spawn', { cwd: project, cols: 80, rows: 24 });
  await page.invoke('mcp_connect', { id: 'everything', command: server, args: [] });
  await page.evaluate((args) => void window.zubHost?.invoke('agent_run', args), command);
  await wait_for_child(desktop, program, command.cmd);

  const processes = await process_tree(desktop, String(program.process.pid));
  await program.quit();
  const places: Places = new Map([...processes, ...files_under(desktop.home)]);
  places.set('standard error', Buffer.from(program.errors));

  // What is no secret is found, in the store, the web view's storage and a command line.
  for (const text of ['harmless-question', 'brave', server]) {
    expect(places_holding(places, text), text).not.toEqual([]);
  }
  const account_key = String(service.account.keys.at(-1)?.key);
  for (const secret of [password, account_key, search_key, disk_token]) {
    expect(places_holding(places, secret), secret).toEqual([]);
  }
});
