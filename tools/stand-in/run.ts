// run.ts PROGRAM [--service URL] [ARGUMENT…]
// Starts the program, and beside it the stand-in unless the profile has a real service.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { choose_service } from './choose_service.ts';
import { forget_key, read_profile, write_address } from './profile.ts';
import { interactive_settings } from './settings.ts';
import { type StandIn, start_stand_in } from './stand_in.ts';

/** Removes `name` and its value from `args`. */
function take_option(args: string[], name: string): string | undefined {
  const position = args.indexOf(name);
  return position < 0 ? undefined : (args.splice(position, 2)[1] ?? '');
}

function explain({ url, settings }: StandIn): void {
  console.log(`This profile has no service of its own, so a scripted stand-in runs at ${url}
Sign in through the browser, by e-mail or by key:
  e-mail    ${settings.email}
  password  ${settings.password}
  key       ${settings.key}
For a real service: scripts/run --service URL`);
}

async function prepare_service(asked: string | undefined): Promise<StandIn | null> {
  const settings = interactive_settings(process.env);
  const profile = read_profile();
  const choice = choose_service(profile, settings.key, asked);
  if (choice.use === 'profile') return null;

  // From here on, a stored key is one that the stand-in issued on an earlier run.
  if (choice.use === 'service') {
    if (profile.key) forget_key();
    write_address(choice.address);
    return null;
  }

  const stand_in = await start_stand_in(settings);
  if (profile.key && profile.key !== settings.key)
    stand_in.account.add_key('Zub Zido', profile.key);
  write_address(stand_in.url, profile.key !== undefined);
  explain(stand_in);
  return stand_in;
}

async function run([program = '', ...args]: string[]): Promise<number> {
  const stand_in = await prepare_service(take_option(args, '--service'));
  try {
    const child = spawn(program, args, { stdio: 'inherit' });
    for (const signal of ['SIGHUP', 'SIGINT', 'SIGTERM'] as const) {
      process.on(signal, () => child.kill(signal));
    }

    const [code] = await once(child, 'exit');
    return code ?? 1;
  } finally {
    await stand_in?.close();
  }
}

process.exitCode = await run(process.argv.slice(2)).catch((error: Error) => {
  console.error(`scripts/run: ${error.message}`);
  return 2;
});
