import type { Desktop } from '@tests/support/desktop';
import type { StandIn } from '@tools/stand-in/stand_in';

/** One row of the table: a measurement beside its floor or peer from the same run. */
export interface Figure {
  what: string;
  measured: number;
  against: string;
  floor: number;
  unit: 'ms' | 'MB' | '%' | '';
  /** The highest ratio of `measured` to `floor` that we aim for. */
  target: number;
}

/** The default export of a `*.bench.ts` file. It throws when the program's output is wrong. */
export type Benchmark = (desktop: Desktop, service: StandIn) => Promise<Figure[]>;

export function median(values: number[]): number {
  return values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)] ?? Number.NaN;
}

/**
 * The median of each side. The sides take turns, so that a busy moment of the machine hits both,
 * and a first round warms the caches and is not counted.
 */
export async function compare(
  measure: () => Promise<number>,
  measure_floor: () => Promise<number>,
  rounds = 5,
): Promise<Pick<Figure, 'measured' | 'floor'>> {
  const measured: number[] = [];
  const floor: number[] = [];
  for (let round = 0; round <= rounds; round++) {
    measured.push(await measure());
    floor.push(await measure_floor());
  }
  return { measured: median(measured.slice(1)), floor: median(floor.slice(1)) };
}

export async function elapsed_ms(work: () => Promise<unknown>): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}
