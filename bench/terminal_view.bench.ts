import { setTimeout as sleep } from 'node:timers/promises';
import type { Desktop } from '@tests/support/desktop';
import type { Page } from '@tests/support/page';
import type { Program } from '@tests/support/program';
import { start_signed_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import { type Benchmark, elapsed_ms, type Figure, median } from './figure';

const prompt = 'ready>';
const rounds = 5;
const short_flood_ms = 2000;
const warm_up_ms = 5000;
const long_flood_ms = 15_000;
const promised_ms = 500;

async function wait_for_last_line(page: Page, line: string) {
  const last_line = () =>
    [...document.querySelectorAll('.xterm-rows > div')]
      .map((row) => row.textContent?.trim())
      .findLast(Boolean);

  await wait_until(line, async () => (await page.evaluate(last_line))?.endsWith(line));
}

async function flood(page: Page, duration_ms: number) {
  await page.type('yes flood\n');
  await wait_for_last_line(page, 'flood');
  await sleep(duration_ms);
}

/** With a real key, and until the prompt has been drawn. */
function interrupt_ms(desktop: Desktop, page: Page): Promise<number> {
  return elapsed_ms(async () => {
    await desktop.run('xdotool', 'key', 'ctrl+c');
    await wait_for_last_line(page, prompt);
  });
}

async function web_process_mb(desktop: Desktop, program: Program): Promise<number> {
  const children = await desktop.run(
    'ps',
    '-o',
    'rss=,comm=',
    '--ppid',
    String(program.process.pid),
  );
  const sizes = [...children.matchAll(/(\d+) WebKitWebProces/g)].map((match) => Number(match[1]));
  return Math.max(...sizes) / 1024;
}

async function measure(desktop: Desktop, page: Page, program: Program): Promise<Figure[]> {
  const times: number[] = [];
  while (times.length < rounds) {
    await flood(page, short_flood_ms);
    times.push(await interrupt_ms(desktop, page));
  }

  await flood(page, warm_up_ms);
  const early = await web_process_mb(desktop, program);
  await sleep(long_flood_ms);
  const late = await web_process_mb(desktop, program);

  return [
    {
      what: 'Ctrl+C during yes, to the prompt',
      measured: median(times),
      against: 'half a second',
      floor: promised_ms,
      unit: 'ms',
      target: 1,
    },
    {
      what: "the page's memory after 20 s of yes",
      measured: late,
      against: 'after 5 s',
      floor: early,
      unit: 'MB',
      target: 1.2,
    },
  ];
}

const benchmark: Benchmark = async (desktop, service) => {
  desktop.write_file('.bashrc', `PS1='${prompt} '\n`);

  const env = { BRIVEL_WORKSPACE: desktop.home, BRIVEL_TERMINAL: '1' };
  const { page, program } = await start_signed_in(desktop, service, { env });
  await wait_for_last_line(page, prompt);
  await page.click('.xterm');
  return measure(desktop, page, program);
};

export default benchmark;
