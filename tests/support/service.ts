import { join, relative } from 'node:path';
import type { StandIn } from '@tools/stand-in/stand_in';
import type { Desktop } from './desktop';
import { type Running, type StartOptions, start_program } from './program';

/** Is there exactly while the user is signed in. */
export const workbench = '#app-header';

function write_account_file(desktop: Desktop, content: object): void {
  const file = relative(desktop.home, join(desktop.data_dir, 'account.json'));
  desktop.write_file(file, JSON.stringify(content));
}

/** Points the profile at the service, without a key. */
export function use_service(desktop: Desktop, service: StandIn): void {
  write_account_file(desktop, { baseUrl: service.url });
}

/** Leaves a key where older versions kept it. The next start moves it to the keyring for good. */
export function sign_in(desktop: Desktop, service: StandIn): void {
  write_account_file(desktop, { baseUrl: service.url, key: service.settings.key });
}

/** Starts the program signed in to the service, and waits for the workbench. */
export async function start_signed_in(
  desktop: Desktop,
  service: StandIn,
  options: StartOptions = {},
): Promise<Running> {
  sign_in(desktop, service);
  const running = await start_program(desktop, options);
  await running.page.wait_for(workbench);
  return running;
}
