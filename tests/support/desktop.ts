import { type ChildProcess, execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import { in_checkout } from './checkout';
import { screenshot_file } from './screenshots';
import { patience_ms, wait_until, within_patience } from './waiting';

export type Environment = Record<string, string | undefined>;

const exit_limit_ms = 5000;
const chooser_closing_ms = 3000;

/** Prints the desktop's environment, and keeps the desktop alive until its input ends. */
const holder_script = 'console.log(JSON.stringify(process.env)); process.stdin.resume()';

/** Stands for the user's browser and file manager. */
const opener_script = '#!/bin/sh\nprintf "%s\\n" "$1" >> "$HOME/.opened"\n';

/** A virtual desktop: a display, bus, keyring, trash and home folder that nobody else uses. */
export class Desktop {
  readonly home: string;
  /** The program's data folder. */
  readonly data_dir: string;
  private readonly children = new Set<ChildProcess>();

  private constructor(
    private readonly holder: ChildProcess,
    readonly env: Environment,
  ) {
    this.home = String(env.HOME);
    this.data_dir = join(String(env.XDG_DATA_HOME), 'dev.brivel.ide');

    const opener = this.write_file('.bin/xdg-open', opener_script, 0o755);
    env.PATH = `${dirname(opener)}:${env.PATH}`;
    env.SHELL = '/bin/bash';
  }

  static async start(): Promise<Desktop> {
    const command = [process.execPath, '-e', holder_script];
    const holder = spawn(in_checkout('scripts/virtual-desktop'), command, {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    for await (const line of createInterface(holder.stdout)) {
      return new Desktop(holder, JSON.parse(line));
    }
    throw new Error('the virtual desktop did not start');
  }

  /** Ends everything that was started here, and removes the home folder. */
  async stop(): Promise<void> {
    const exits = [...this.children].map((child) => once(child, 'exit'));
    for (const child of this.children) child.kill();
    const last_resort = setTimeout(() => {
      for (const child of this.children) child.kill('SIGKILL');
    }, exit_limit_ms);
    await Promise.all(exits);
    clearTimeout(last_resort);

    this.holder.stdin?.end();
    await within_patience('the virtual desktop to stop', once(this.holder, 'exit'));
  }

  /** Starts a program that runs until it exits or the desktop stops. Its errors are piped. */
  spawn(program: string, args: string[] = [], env: Environment = {}): ChildProcess {
    const child = spawn(program, args, {
      cwd: this.home,
      env: { ...this.env, ...env },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    child.stderr?.resume();
    child.once('spawn', () => this.children.add(child));
    child.once('exit', () => this.children.delete(child));
    return child;
  }

  /** Runs a program to its end and gives its output. Rejects when it fails or hangs. */
  async run(program: string, ...args: string[]): Promise<string> {
    const options = { cwd: this.home, env: this.env, timeout: patience_ms };
    try {
      return (await promisify(execFile)(program, args, options)).stdout.trim();
    } catch (error) {
      if (!(error as { killed?: boolean }).killed) throw error;
      throw new Error(`${[program, ...args].join(' ')} did not end in ${patience_ms / 1000} s`);
    }
  }

  /** Creates the file and its parents under the home folder, and gives its absolute path. */
  write_file(relative: string, content: string | Buffer, mode?: number): string {
    const file = join(this.home, relative);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, content, { mode });
    return file;
  }

  /** The addresses and folders that the program has asked the desktop to open. */
  opened(): string[] {
    const log = join(this.home, '.opened');
    return existsSync(log) ? readFileSync(log, 'utf8').split('\n').slice(0, -1) : [];
  }

  /** The value of one of the program's named secrets, straight from the keyring. */
  async secret(name: string, service = 'dev.brivel.ide.secrets'): Promise<string | null> {
    try {
      return await this.run('secret-tool', 'lookup', 'service', service, 'username', name);
    } catch (error) {
      // The tool says nothing when there is no such secret, and why when the keyring failed.
      const { code, stderr } = error as { code?: number; stderr?: string };
      if (code === 1 && stderr === '') return null;
      throw error;
    }
  }

  /** The id of the visible window whose title matches this pattern, or null. */
  find_window(title: string): Promise<string | null> {
    const search = ['search', '--onlyvisible', '--limit', '1', '--name', `^${title}$`];
    return this.run('xdotool', ...search).catch(() => null);
  }

  wait_for_window(title: string): Promise<string> {
    return wait_until(`the window "${title}"`, () => this.find_window(title));
  }

  async wait_for_focus(title: string): Promise<void> {
    await wait_until(`the focus on "${title}"`, async () => {
      return (await this.run('xdotool', 'getactivewindow', 'getwindowname')) === title;
    });
  }

  /** Presses real keys, named as xdotool names them, in a window such as a native dialog. */
  async press_in_window(title: string, ...keys: string[]): Promise<void> {
    const window = await this.wait_for_window(title);
    await this.run('xdotool', 'windowactivate', '--sync', window, 'key', ...keys);
  }

  /** Enters `path` in the file chooser that is open, or about to be. */
  async choose_file(path: string): Promise<void> {
    const chooser = await wait_until('a file chooser', () => this.find_file_chooser());
    await this.run('xdotool', 'windowactivate', '--sync', chooser, 'key', 'ctrl+l', 'ctrl+a');
    await this.run('xdotool', 'type', path);
    // Drops whatever the chooser has offered to complete the path with.
    await this.run('xdotool', 'key', 'Delete');

    // The chooser ignores Return until it has looked the path up. It gets time to close before the
    // next one, which would otherwise press the page's button again.
    let next_press = 0;
    await wait_until('the file chooser to close', async () => {
      if ((await this.find_file_chooser()) !== chooser) return true;
      if (Date.now() < next_press) return false;
      await this.run('xdotool', 'key', 'Return');
      next_press = Date.now() + chooser_closing_ms;
    });
  }

  /** Saves a picture of the whole screen, native dialogs included. */
  async screenshot(name: string): Promise<void> {
    await this.run('import', '-window', 'root', screenshot_file(name));
  }

  private async find_file_chooser(): Promise<string | null> {
    const windows = (await this.run('wmctrl', '-l')).match(/^0x\w+/gm) ?? [];
    for (const window of windows) {
      const role = await this.run('xprop', '-id', window, 'WM_WINDOW_ROLE');
      if (role.includes('GtkFileChooserDialog')) return window;
    }
    return null;
  }
}
