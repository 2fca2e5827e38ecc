import { readFileSync } from 'node:fs';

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
