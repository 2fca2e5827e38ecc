import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { dirname, join } from 'node:path';

const identifier = 'dev.brivel.ide';
const key_attributes = ['service', `${identifier}.secrets`, 'username', 'zub:account'];

/** What the user's profile says about the service. */
export interface Profile {
  address?: string;
  key?: string;
}

function account_file(): string {
  const data_home = process.env.XDG_DATA_HOME || join(homedir(), '.local/share');
  return join(data_home, identifier, 'account.json');
}

function read_account_file(): Record<string, unknown> {
  try {
    return { ...JSON.parse(readFileSync(account_file(), 'utf8')) };
  } catch {
    return {};
  }
}

function ask_keyring(action: 'lookup' | 'search' | 'clear'): string {
  const answer = spawnSync('secret-tool', [action, ...key_attributes], { encoding: 'utf8' });
  // Going on could put the stand-in in the place of a service that the user is signed in to.
  if (answer.error) throw new Error(`cannot reach the keyring: ${answer.error.message}`);
  return answer.stdout;
}

/** A keyring that stays locked lists the entry without its value, which then counts as real. */
function read_stored_key(): string {
  return ask_keyring('search') && (ask_keyring('lookup') || 'locked');
}

function first_text(...values: unknown[]): string | undefined {
  return values.find((value): value is string => typeof value === 'string' && value !== '');
}

export function read_profile(): Profile {
  const file = read_account_file();
  return {
    address: first_text(file.baseUrl),
    // Older versions kept the key in the file.
    key: first_text(file.key, file.apiKey, file.api_key, read_stored_key()),
  };
}

/**
 * The program sends a key only to the address that it was stored for, so a key that a stand-in
 * issued on an earlier run moves with the address when `with_key` says so.
 */
export function write_address(baseUrl: string, with_key = false): void {
  const moved = with_key ? { baseUrl, keyBaseUrl: baseUrl } : { baseUrl };
  mkdirSync(dirname(account_file()), { recursive: true, mode: 0o700 });
  writeFileSync(account_file(), JSON.stringify({ ...read_account_file(), ...moved }));
}

export function forget_key(): void {
  ask_keyring('clear');
}
