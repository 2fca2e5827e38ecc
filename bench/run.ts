// Runs the benchmarks one after another, each on a desktop of its own, and prints one table.
import { existsSync, readdirSync } from 'node:fs';
import { Desktop } from '@tests/support/desktop';
import { start_stand_in } from '@tools/stand-in/stand_in';
import type { Benchmark, Figure } from './figure';

const suffix = '.bench.ts';

function all_names(): string[] {
  return readdirSync(import.meta.dirname)
    .filter((file) => file.endsWith(suffix))
    .map((file) => file.slice(0, -suffix.length));
}

async function run_benchmark(name: string): Promise<Figure[]> {
  const benchmark: Benchmark = (await import(`./${name}${suffix}`)).default;
  const desktop = await Desktop.start();
  // Under a WebDriver the program keeps its compositor. Measure it as a user here would get it.
  if (!existsSync('/dev/dri')) desktop.env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';

  const service = await start_stand_in();
  try {
    return await benchmark(desktop, service);
  } finally {
    await desktop.stop();
    await service.close();
  }
}

function to_row({ what, measured, against, floor, unit, target }: Figure): string[] {
  const amount = (value: number) => `${Number(value.toPrecision(3))} ${unit}`.trim();
  const ratio = measured / floor;
  const verdict = `≤ ${target}${ratio <= target ? '' : ', missed'}`;
  return [what, amount(measured), against, amount(floor), ratio.toFixed(2), verdict];
}

function print_table(figures: Figure[]): void {
  const heading = ['what', 'measured', 'against', 'floor', 'ratio', 'target'];
  const rows = [heading, heading.map(() => '---'), ...figures.map(to_row)];
  const width = (column: number) => Math.max(...rows.map((row) => row[column]?.length ?? 0));
  for (const row of rows) {
    console.log(`| ${row.map((cell, column) => cell.padEnd(width(column))).join(' | ')} |`);
  }
}

const chosen = process.argv.slice(2);
const figures: Figure[] = [];
for (const name of chosen.length > 0 ? chosen : all_names()) {
  console.error(`Measuring ${name}…`);
  figures.push(...(await run_benchmark(name)));
}
print_table(figures);
