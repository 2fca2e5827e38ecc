import type { ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { in_checkout } from './checkout';
import type { Desktop, Environment } from './desktop';
import { Page } from './page';
import { reserve_address } from './ports';
import { wait_until, within_patience } from './waiting';
import { WebDriver } from './webdriver';

export const program_path = in_checkout('build/zub-code');

export interface StartOptions {
  /** Another build of the application, such as a benchmark's. */
  program?: string;
  args?: string[];
  env?: Environment;
}

/** The real program, running on a virtual desktop. It ends with the desktop at the latest. */
export class Program {
  /** All that it has written to standard error. */
  errors = '';
  /** Resolves with the exit code, or with null when a signal ended it. */
  readonly exit: Promise<number | null>;

  constructor(readonly process: ChildProcess) {
    process.stderr?.setEncoding('utf8').on('data', (text) => {
      this.errors += text;
    });
    this.exit = once(process, 'exit').then(([code]) => code);
  }

  /** Ends it as a logout would. */
  quit(): Promise<number | null> {
    this.process.kill();
    return within_patience('the program to end', this.exit);
  }
}

/** Starts the program as a user does, with no WebDriver. */
export function launch(desktop: Desktop, { program, args, env }: StartOptions = {}): Program {
  return new Program(desktop.spawn(program ?? program_path, args, env));
}

export interface Running {
  program: Program;
  /** The main window's page. */
  page: Page;
  driver: WebDriver;
}

/** Starts the program and waits until its page has been drawn. */
export async function start_program(
  desktop: Desktop,
  options: StartOptions = {},
): Promise<Running> {
  const inspector = await reserve_address();
  const env = { ...options.env, ZUB_AUTOMATION: '1', WEBKIT_INSPECTOR_SERVER: inspector.address };
  const program = launch(desktop, { ...options, env });
  program.exit.finally(inspector.release);

  const driver = await WebDriver.attach(desktop, inspector.address);
  const page = new Page(driver);
  await wait_until('the page', () => page.has('#root > *'));
  return { program, page, driver };
}
