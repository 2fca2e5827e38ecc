import { setTimeout as sleep } from 'node:timers/promises';
import { finished_reply, start_in_project } from '@tests/support/chat_page';
import { in_checkout } from '@tests/support/checkout';
import type { Page } from '@tests/support/page';
import type { Benchmark, Figure } from './figure';
import { family_usage, memory_mb } from './usage';

const warm_up_rounds = 30;
const rounds = 200;

/** The conversation is cleared this often, since one that grows is meant to take more memory. */
const rounds_per_conversation = 10;

/** Longer than an idle task thread lives. */
const settle_ms = 12_000;

const files = { 'cart.js': 'export const total = (items) => items.length;\n'.repeat(200) };
const tool_server = {
  id: 'soak',
  command: in_checkout('node_modules/.bin/mcp-server-filesystem'),
  args: ['.'],
};

/** Runs in the page. */
async function use_terminal_and_server(server: { id: string }) {
  const host = window.zubHost as NonNullable<typeof window.zubHost>;
  const id = await host.invoke('pty_spawn', { cwd: '/', cols: 80, rows: 24 });
  const answered = new Promise<void>((resolve) => {
    const stop = host.listen(`pty-${id}`, (text) => {
      if (!String(text).includes('42')) return;
      stop();
      resolve();
    });
  });
  await host.invoke('pty_write', { id, data: 'echo $((6 * 7))\r' });
  await answered;
  await host.invoke('pty_kill', { id });

  await host.invoke('mcp_connect', server);
  await host.invoke('mcp_list_tools', { id: server.id });
  await host.invoke('mcp_disconnect', { id: server.id });
}

async function play_round(page: Page) {
  await page.click({ text: 'cart.js', within: '#left-panel' });
  await page.wait_for('.cm-content');
  await page.press('Ctrl+w');

  await page.press('Ctrl+l');
  await page.type('?\n');
  await finished_reply(page);
  await page.evaluate(use_terminal_and_server, tool_server);
}

async function play(page: Page, count: number) {
  for (let round = 1; round <= count; round++) {
    await play_round(page);
    if (round % rounds_per_conversation > 0) continue;
    await page.click({ text: 'Очистить историю' });
    await page.click('#confirm-clear-ok');
  }
  await sleep(settle_ms);
}

const benchmark: Benchmark = async (desktop, service) => {
  service.model.answer_with(() => ['A **short** ', 'answer.\n\n', '```js\ntotal([])\n```']);
  const { page, program } = await start_in_project(desktop, service, files, {
    BRIVEL_OPEN: 'cart.js',
  });
  const pid = Number(program.process.pid);
  const usage = () => ({ ...family_usage(pid), host_mb: memory_mb(pid) });

  await play(page, warm_up_rounds);
  const before = usage();
  await play(page, rounds);
  const after = usage();
  if (service.model.requests.length !== warm_up_rounds + rounds)
    throw new Error('a question was lost');

  const growth = (what: string, key: keyof typeof before, unit: Figure['unit']): Figure => ({
    what: `${what} after ${rounds} rounds of use`,
    measured: after[key],
    against: 'before them',
    floor: before[key],
    unit,
    target: 1.1,
  });
  return [
    growth('host memory', 'host_mb', 'MB'),
    growth('all memory', 'memory_mb', 'MB'),
    growth('threads', 'threads', ''),
    growth('descriptors', 'descriptors', ''),
  ];
};

export default benchmark;
