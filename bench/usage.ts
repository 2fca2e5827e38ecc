// What a process and all its descendants use, from /proc.
import { readdirSync, readFileSync } from 'node:fs';

const clock_tick_ms = 10;

const read = (pid: number, file: string) => readFileSync(`/proc/${pid}/${file}`, 'utf8');
const threads_of = (pid: number) => readdirSync(`/proc/${pid}/task`);

function family_of(pid: number): number[] {
  const children = threads_of(pid).flatMap(
    (id) => read(pid, `task/${id}/children`).match(/\d+/g) ?? [],
  );
  return [pid, ...children.map(Number).flatMap(family_of)];
}

/** Shared pages count in proportion. */
export function memory_mb(pid: number): number {
  return Number(read(pid, 'smaps_rollup').match(/^Pss:\s+(\d+) kB/m)?.[1]) / 1024;
}

function cpu_ms(pid: number): number {
  const [user, system] = read(pid, 'stat').replace(/.*\) /, '').split(' ').slice(11, 13);
  return (Number(user) + Number(system)) * clock_tick_ms;
}

export function family_usage(pid: number) {
  const family = family_of(pid);
  const total = (of: (member: number) => number) =>
    family.reduce((sum, member) => sum + of(member), 0);

  return {
    memory_mb: total(memory_mb),
    cpu_ms: total(cpu_ms),
    threads: total((member) => threads_of(member).length),
    descriptors: total((member) => readdirSync(`/proc/${member}/fd`).length),
  };
}
