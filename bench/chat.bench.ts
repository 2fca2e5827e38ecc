// The figures are the processor time of the page's own thread. The service waits for each frame,
// so a page that fell behind could not hide its cost by drawing less often.
import { readFileSync } from 'node:fs';
import { ask, last_reply, start_in_project } from '@tests/support/chat_page';
import type { Desktop } from '@tests/support/desktop';
import type { StandIn } from '@tools/stand-in/stand_in';
import { hold, type WireStep } from '@tools/stand-in/steps';
import { type Benchmark, compare, type Figure } from './figure';

const rounds = 3;
const deltas_per_frame = 50;
const earlier_messages = 500;
const keystrokes = 100;
const nanoseconds_per_ms = 1e6;
const closing_word = 'Finished';

const section = `## A heading

A paragraph with **strong words**, some \`code\` and a [link](https://example.com/), which goes on
for long enough to wrap.

- The first item
- The second item

\`\`\`ts
const total = items.reduce((sum, item) => sum + item.price, 0);
\`\`\`

`;

const repeated = (part: string, bytes: number) => part.repeat(Math.ceil(bytes / part.length));

const shapes = {
  'mixed Markdown': (bytes: number) => repeated(section, bytes),
  'one listing': (bytes: number) => `\`\`\`\n${repeated('sum += item.price;\n', bytes)}\`\`\`\n`,
  'one list': (bytes: number) => repeated('- An item with a few **strong** words in it\n', bytes),
};

function cut_into(text: string, count: number): string[] {
  const edge = (index: number) => Math.round((index * text.length) / count);
  return Array.from({ length: count }, (_, index) => text.slice(edge(index), edge(index + 1)));
}

/** Runs in the page. */
async function store_history(workspace: string, count: number, content: string) {
  await window.zubHost?.invoke('history_clear', { workspace });

  for (let index = 0; index < count; index++) {
    const msg = { role: index % 2 === 0 ? 'user' : 'assistant', content };
    await window.zubHost?.invoke('history_add', { workspace, msg });
  }
}

/** Runs in the page. */
async function type_a_key_each_frame(count: number) {
  for (let typed = 0; typed < count; typed++) {
    document.execCommand('insertText', false, 'a');
    await new Promise(requestAnimationFrame);
  }
}

async function open_chat(desktop: Desktop, service: StandIn) {
  const { page, driver, program, project } = await start_in_project(desktop, service, { a: '' });
  const next_frame = () => page.evaluate(() => new Promise(requestAnimationFrame));

  async function page_time_ms(): Promise<number> {
    const found = await desktop.run('pgrep', '-P', String(program.process.pid), 'WebKitWeb');
    const times = found
      .trim()
      .split('\n')
      .map((pid) => readFileSync(`/proc/${pid}/schedstat`, 'utf8'));
    return times.reduce((sum, line) => sum + Number.parseInt(line, 10), 0) / nanoseconds_per_ms;
  }

  async function show_history(count: number) {
    await page.evaluate(store_history, project, count, section);
    await driver.post('refresh');
    await page.wait_for(count > 0 ? last_reply : '#start-project[title]');
    await page.click('#chat-input');
    await next_frame();
  }

  async function stream(earlier: number, text: string, delta_count: number): Promise<number> {
    let start = 0;
    const all_sent = hold();
    const wait = (until: () => Promise<unknown>): WireStep => ({ kind: 'wait', until });
    const begin = async () => {
      await next_frame();
      start = await page_time_ms();
    };
    const deltas = cut_into(`${text}\n${closing_word}`, delta_count).flatMap((delta, index) =>
      index % deltas_per_frame === 0 ? [wait(next_frame), delta] : [delta],
    );
    service.model.script([wait(begin), ...deltas, wait(async () => all_sent.release())]);

    await show_history(earlier);
    await ask(page, 'Go');
    await all_sent.until();
    await page.wait_for(`${last_reply}[aria-busy=false]`);
    await next_frame();
    const spent = (await page_time_ms()) - start;

    if (!(await page.text(last_reply)).includes(closing_word)) throw new Error('the end is lost');
    return spent;
  }

  async function keystroke(earlier: number): Promise<number> {
    await show_history(earlier);
    const start = await page_time_ms();
    await page.evaluate(type_a_key_each_frame, keystrokes);
    const spent = (await page_time_ms()) - start;

    if ((await page.text('#chat-input')).length !== keystrokes) throw new Error('keys were lost');
    return spent / keystrokes;
  }

  return { stream, keystroke };
}

const benchmark: Benchmark = async (desktop, service) => {
  const { stream, keystroke } = await open_chat(desktop, service);
  const answer = repeated(section, 25_000);
  const figures: Figure[] = [];

  const by_history = {
    '5,000 deltas': (earlier: number) => stream(earlier, answer, 5000),
    'a keystroke': keystroke,
  };
  for (const [name, run] of Object.entries(by_history)) {
    const times = await compare(
      () => run(earlier_messages),
      () => run(0),
      rounds,
    );
    const what = `${name} under ${earlier_messages} messages`;
    figures.push({ what, against: 'an empty chat', unit: 'ms', target: 1.5, ...times });
  }

  for (const [name, write] of Object.entries(shapes)) {
    const long = () => stream(0, write(200_000), 5000);
    const times = await compare(long, () => stream(0, write(20_000), 500), rounds);
    figures.push({
      what: `200 KB answer, ${name}`,
      against: '20 KB',
      unit: 'ms',
      target: 15,
      ...times,
    });
  }
  return figures;
};

export default benchmark;
