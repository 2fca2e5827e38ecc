import { peak_memory_mb } from '@tests/support/processes';
import { start_program } from '@tests/support/program';
import type { Benchmark, Figure } from './figure';

const flood_ms = 5000;

/** With their line ends, the numbers up to this one make a little over 50 MB. */
const last_number = 5_700_000;

/** Runs in the page, which takes far longer over each piece than the shell needs to write it. */
async function fall_behind(id: number, duration_ms: number): Promise<void> {
  const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
  let pieces = 0;
  const stop = window.zubHost?.listen(`pty-${id}`, () => {
    pieces++;
    return pause(50);
  });

  await window.zubHost?.invoke('pty_write', { id, data: 'yes\r' });
  await pause(duration_ms);
  stop?.();
  if (pieces < 100) throw new Error('there was no flood');
}

/** Runs in the page. Rejects unless every number arrives, in order. */
function hear_numbers(id: number, last: number): Promise<void> {
  return new Promise((resolve, reject) => {
    let unfinished = '';
    let heard = 0;
    window.zubHost?.listen(`pty-${id}`, (text) => {
      const lines = `${unfinished}${text}`.split('\r\n');
      unfinished = lines.pop() ?? '';
      for (const line of lines) {
        if (line === String(heard + 1)) heard++;
        else if (heard > 0 && heard < last) reject(new Error(`"${line}" came after ${heard}`));
      }
      if (heard === last) resolve();
    });
    window.zubHost?.invoke('pty_write', { id, data: `echo; seq ${last}\r` });
  });
}

const benchmark: Benchmark = async (desktop) => {
  const { page, program } = await start_program(desktop);
  const peak_mb = () => peak_memory_mb(Number(program.process.pid));

  async function memory_through(
    what: string,
    work: (id: number) => Promise<void>,
  ): Promise<Figure> {
    const id = await page.invoke<number>('pty_spawn', { cwd: desktop.home, cols: 80, rows: 24 });
    const floor = peak_mb();
    await work(id);
    await page.invoke('pty_kill', { id });
    return { what, measured: peak_mb(), against: 'before', floor, unit: 'MB', target: 1.1 };
  }

  return [
    await memory_through('host memory, yes into a slow page', (id) =>
      page.evaluate(fall_behind, id, flood_ms),
    ),
    await memory_through('host memory, 50 MB heard in order', (id) =>
      page.evaluate(hear_numbers, id, last_number),
    ),
  ];
};

export default benchmark;
