import { once } from 'node:events';
import { chmodSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

/** One file for each port handed out, by every run on this machine. */
const reservations = join(tmpdir(), 'zub-ports');

/** Below this, ports are more likely to belong to services of their own. */
const lowest_port = 10_000;
const highest_port = 65_535;
const attempts = 100;

export interface Reservation {
  port: number;
  /** `127.0.0.1:PORT`. */
  address: string;
  release(): void;
}

/**
 * The kernel gives out the ports of this range to every `listen(0)` and every outgoing connection
 * on the machine, so one that was free a moment ago is soon taken by someone else.
 */
function ephemeral_ports(): [number, number] {
  const range = readFileSync('/proc/sys/net/ipv4/ip_local_port_range', 'utf8');
  const [low = lowest_port, high = highest_port] = range.trim().split(/\s+/).map(Number);
  return [low, high];
}

/** The larger of the two stretches beside the ephemeral range. */
function unclaimed_ports(): [number, number] {
  const [low, high] = ephemeral_ports();
  const below: [number, number] = [lowest_port, low - 1];
  const above: [number, number] = [high + 1, highest_port];
  const [first, last] = below[1] - below[0] >= above[1] - above[0] ? below : above;
  if (first > last) throw new Error(`no ports outside the ephemeral range ${low}-${high}`);
  return [first, last];
}

function is_running(pid: number): boolean {
  try {
    process.kill(pid, 0);
    return true;
  } catch (error) {
    return (error as NodeJS.ErrnoException).code === 'EPERM';
  }
}

/** Takes the port's file, unless a running process holds it. Clears the file of one that ended. */
function claim(port: number): string | null {
  const file = join(reservations, String(port));
  try {
    writeFileSync(file, String(process.pid), { flag: 'wx' });
    return file;
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code !== 'EEXIST') throw error;
  }

  let holder: number;
  try {
    holder = Number(readFileSync(file, 'utf8'));
  } catch {
    return null; // Cleared meanwhile by another.
  }
  // Empty for the moment that its writer takes.
  if (holder > 0 && !is_running(holder)) rmSync(file, { force: true });
  return null;
}

async function is_free(port: number): Promise<boolean> {
  const server = createServer();
  try {
    await once(server.listen(port, '127.0.0.1'), 'listening');
    return true;
  } catch {
    return false;
  } finally {
    server.close();
  }
}

/**
 * A loopback address for a program that is told where to listen. Nobody else gets it until it is
 * released: no other journey, no other run on this machine, and no connection of the kernel's.
 */
export async function reserve_address(): Promise<Reservation> {
  mkdirSync(reservations, { recursive: true });
  // Shared by every user, as the ports are; a folder of someone else's stays as it is.
  try {
    chmodSync(reservations, 0o1777);
  } catch {}

  const [first, last] = unclaimed_ports();
  for (let attempt = 0; attempt < attempts; attempt++) {
    const port = first + Math.floor(Math.random() * (last - first + 1));
    const file = claim(port);
    if (file === null) continue;

    const release = () => rmSync(file, { force: true });
    if (await is_free(port)) return { port, address: `127.0.0.1:${port}`, release };
    release();
  }
  throw new Error(`no free port between ${first} and ${last} after ${attempts} attempts`);
}
