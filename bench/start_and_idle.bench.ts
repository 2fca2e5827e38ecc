import { setTimeout as sleep } from 'node:timers/promises';
import { in_checkout } from '@tests/support/checkout';
import type { Desktop } from '@tests/support/desktop';
import { launch, Program } from '@tests/support/program';
import { start_signed_in } from '@tests/support/service';
import { type Benchmark, compare, elapsed_ms } from './figure';
import { family_usage } from './usage';

/** A point on the sidebar, which only a signed-in workbench draws, and its colour. */
const sidebar = { x: '340', y: '700', colour: '111110' };
const bare_screen = '000000';

const start_rounds = 9;
const settle_ms = 10_000;
const idle_ms = 10_000;

type Start = (desktop: Desktop) => Program;

const launch_blank: Start = (desktop) =>
  new Program(desktop.spawn(in_checkout('build/bench/blank_window'), [sidebar.colour]));

function wait_for_colour(desktop: Desktop, colour: string) {
  return desktop.run(in_checkout('build/bench/wait_for_pixel'), sidebar.x, sidebar.y, colour);
}

async function end(desktop: Desktop, program: Program) {
  await program.quit();
  await wait_for_colour(desktop, bare_screen);
}

async function first_frame_ms(desktop: Desktop, start: Start): Promise<number> {
  const drawn = wait_for_colour(desktop, sidebar.colour);
  const program = start(desktop);
  const elapsed = await elapsed_ms(() => drawn);
  await end(desktop, program);
  return elapsed;
}

async function idle_usage(desktop: Desktop, start: Start) {
  const program = start(desktop);
  await wait_for_colour(desktop, sidebar.colour);
  await sleep(settle_ms);

  const before = family_usage(Number(program.process.pid));
  await sleep(idle_ms);
  const { memory_mb, cpu_ms } = family_usage(Number(program.process.pid));
  await end(desktop, program);
  return { memory_mb, cpu_percent: ((cpu_ms - before.cpu_ms) / idle_ms) * 100 };
}

const benchmark: Benchmark = async (desktop, service) => {
  await end(desktop, (await start_signed_in(desktop, service)).program);

  const start_times = await compare(
    () => first_frame_ms(desktop, launch),
    () => first_frame_ms(desktop, launch_blank),
    start_rounds,
  );
  const ours = await idle_usage(desktop, launch);
  const blank = await idle_usage(desktop, launch_blank);

  const against = 'a blank window';
  return [
    {
      what: "start to the workbench's first frame",
      ...start_times,
      against,
      unit: 'ms',
      target: 1.5,
    },
    {
      what: 'idle memory, all processes',
      measured: ours.memory_mb,
      against,
      floor: blank.memory_mb,
      unit: 'MB',
      target: 1.5,
    },
    {
      what: 'idle CPU, all processes',
      measured: ours.cpu_percent,
      against: '1 % of a core',
      floor: 1,
      unit: '%',
      target: 1,
    },
  ];
};

export default benchmark;
