import { readFileSync } from 'node:fs';
import type { Desktop } from './desktop';
import type { Program } from './program';
import { wait_until } from './waiting';

function status_of(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/status`, 'utf8');
  } catch {
    return '';
  }
}

/** False for a zombie too: what the program's children leave behind is for the system to reap. */
export function process_runs(pid: number): boolean {
  return /^State:\s+[^Z\s]/m.test(status_of(pid));
}

/** The most memory that the process has held so far. */
export function peak_memory_mb(pid: number): number {
  return Number(status_of(pid).match(/^VmHWM:\s+(\d+) kB/m)?.[1]) / 1024;
}

/** The id of the program's newest child whose command line matches `pattern`. */
export function wait_for_child(desktop: Desktop, program: Program, pattern: string) {
  const search = ['--newest', '--parent', String(program.process.pid), '--full', pattern];
  return wait_until(`the child ${pattern}`, () => desktop.run('pgrep', ...search).then(Number));
}
