import { in_checkout } from '@tests/support/checkout';
import type { Page } from '@tests/support/page';
import { start_signed_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import { completion_encoder } from '@tools/stand-in/completions';
import type { StandIn } from '@tools/stand-in/stand_in';
import { hold } from '@tools/stand-in/steps';
import { type Benchmark, compare, elapsed_ms, type Figure, median } from './figure';

const delta_count = 20_000;
const stream_count = 50;
const deltas_per_stream = 400;
const command_samples = 21;

const ask = { model: 'zub-tern-2', messages: [] };
const numbers = (count: number) => Array.from({ length: count }, (_, number) => String(number));

declare global {
  interface Window {
    /** Settles with the time that the commands took. */
    hearing?: Promise<number>;
  }
}

interface Source {
  command: string;
  args: object;
  event: string;
}

function chat_source(stream_id: string): Source {
  return {
    command: 'chat_stream',
    args: { req: { ...ask, stream_id } },
    event: `chat-${stream_id}`,
  };
}

/** Runs in the page. Each source must send the numbers below `count`, in order. */
function start_hearing(sources: Source[], count: number): void {
  async function hear({ command, args, event }: Source) {
    let heard = 0;
    const stop = window.zubHost?.listen(event, (text) => {
      heard = text === String(heard) ? heard + 1 : Number.NaN;
    });

    await window.zubHost?.invoke(command, args);
    stop?.();
    if (heard !== count) throw new Error(`${event}: events were lost or reordered`);
  }

  const start = performance.now();
  window.hearing = Promise.all(sources.map(hear)).then(() => performance.now() - start);
}

function finish_hearing(page: Page): Promise<number> {
  return page.evaluate(() => window.hearing ?? Number.NaN);
}

async function one_long_stream(page: Page, service: StandIn): Promise<Figure> {
  // Encoded beforehand, so that the stand-in's own work is not measured.
  const encoder = completion_encoder({ ...ask, stream: true });
  const body = Buffer.from(numbers(delta_count).map(encoder.encode).join('') + encoder.finish());
  service.routes['POST /api/v1/chat/completions'] = (_call, response) => void response.end(body);

  const time = async (source: Source) => {
    await page.evaluate(start_hearing, [source], delta_count);
    return finish_hearing(page);
  };
  const event = 'bare';
  const sides = await compare(
    () => time(chat_source('long')),
    () => time({ command: 'emit_numbers', args: { event, count: delta_count }, event }),
  );
  return { what: 'relay 20,000 deltas', against: 'bare events', unit: 'ms', target: 3, ...sides };
}

async function command_ms(page: Page): Promise<number> {
  const times: number[] = [];
  while (times.length < command_samples)
    times.push(await elapsed_ms(() => page.invoke('zub_models')));
  return median(times);
}

async function many_streams(page: Page, service: StandIn): Promise<Figure> {
  const floor = await command_ms(page);

  const midway = hold();
  const deltas = numbers(deltas_per_stream);
  const half = deltas_per_stream / 2;
  service.model.answer_with(() => [...deltas.slice(0, half), midway, ...deltas.slice(half)]);
  await page.evaluate(start_hearing, numbers(stream_count).map(chat_source), deltas_per_stream);
  await wait_until('every stream', () => service.model.exchanges.length === stream_count);

  const measured = await command_ms(page);
  midway.release();
  await finish_hearing(page);
  return {
    what: 'a command beside 50 streams',
    measured,
    against: 'idle',
    floor,
    unit: 'ms',
    target: 3,
  };
}

const benchmark: Benchmark = async (desktop, service) => {
  const program = in_checkout('build/bench/relay');
  const { page } = await start_signed_in(desktop, service, { program });
  return [await many_streams(page, service), await one_long_stream(page, service)];
};

export default benchmark;
