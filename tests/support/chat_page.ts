import { join } from 'node:path';
import type { StandIn } from '@tools/stand-in/stand_in';
import type { Desktop, Environment } from './desktop';
import type { Page } from './page';
import type { Running } from './program';
import { start_signed_in } from './service';
import { wait_until } from './waiting';

export const last_reply = '[data-role=assistant]:last-child';
export const stop_button = { text: 'Остановить' };

/** Starts the program with the folder "shop" of the home folder open, once it holds `files`. */
export async function start_in_project(
  desktop: Desktop,
  service: StandIn,
  files: Record<string, string>,
  env: Environment = {},
): Promise<Running & { project: string }> {
  for (const [name, text] of Object.entries(files)) desktop.write_file(`shop/${name}`, text);

  const project = join(desktop.home, 'shop');
  const running = await start_signed_in(desktop, service, {
    env: { BRIVEL_WORKSPACE: project, ...env },
  });
  await running.page.wait_for({ text: 'shop' });
  return { ...running, project };
}

export async function ask(page: Page, question: string): Promise<void> {
  await page.fill('#chat-input', `${question}\n`);
}

/** The text of the last reply, once it has ended. */
export async function finished_reply(page: Page): Promise<string> {
  await page.wait_for(`${last_reply}[aria-busy=false]`);
  await wait_until('the composer to be free', async () => !(await page.has(stop_button)));
  return page.text(last_reply);
}

export async function choose(page: Page, picker: string, option: string): Promise<void> {
  await page.click(picker);
  await page.click({ text: option, within: '[role=listbox]' });
}

export async function run_palette_command(page: Page, title: string): Promise<void> {
  await page.press('Ctrl+k');
  // The tasks arrive a moment later and would push an unfiltered row from under the pointer.
  await page.wait_for('[role=dialog] input:focus');
  await page.type(title);
  await page.click({ text: title });
}
