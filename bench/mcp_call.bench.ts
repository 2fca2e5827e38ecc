import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { in_checkout } from '@tests/support/checkout';
import type { Page } from '@tests/support/page';
import { start_program } from '@tests/support/program';
import { type Benchmark, compare, elapsed_ms } from './figure';

// Every round has a new server, which gets this many calls to warm up and as many that count.
const calls = 1000;

const command = in_checkout('node_modules/.bin/mcp-server-everything');
const echo = { name: 'echo', arguments: { message: 'hello' } };

async function direct_ms(): Promise<number> {
  const server = spawn(command, { stdio: ['pipe', 'pipe', 'ignore'] });
  const lines = createInterface(server.stdout)[Symbol.asyncIterator]();
  let last_id = 0;

  async function request(method: string, params: object): Promise<void> {
    const id = ++last_id;
    server.stdin.write(`${JSON.stringify({ jsonrpc: '2.0', id, method, params })}\n`);
    while (JSON.parse((await lines.next()).value).id !== id);
  }
  async function call_many(): Promise<void> {
    for (let call = 0; call < calls; call++) await request('tools/call', echo);
  }

  try {
    const clientInfo = { name: 'direct', version: '1' };
    await request('initialize', { capabilities: {}, clientInfo, protocolVersion: '2025-06-18' });
    await call_many();
    return (await elapsed_ms(call_many)) / calls;
  } finally {
    server.kill();
  }
}

/** Runs in the page. */
async function time_calls(args: object, count: number): Promise<number> {
  const start = performance.now();
  for (let call = 0; call < count; call++) {
    const text = await window.zubHost?.invoke('mcp_call_tool', args);
    if (!String(text).includes('hello')) throw new Error(`wrong answer: ${text}`);
  }
  return (performance.now() - start) / count;
}

async function from_page_ms(page: Page): Promise<number> {
  const id = 'echo';
  await page.invoke('mcp_connect', { id, command, args: [] });
  await page.evaluate(time_calls, { id, ...echo }, calls);
  return page.evaluate(time_calls, { id, ...echo }, calls);
}

const benchmark: Benchmark = async (desktop) => {
  const { page } = await start_program(desktop);
  const client_ms = async () =>
    Number(await desktop.run(in_checkout('build/bench/mcp_call'), command, String(calls)));

  const aim = { against: "the server's pipes", unit: 'ms', target: 2 } as const;
  return [
    { what: "MCP call, the host's client", ...aim, ...(await compare(client_ms, direct_ms)) },
    {
      what: 'MCP call, from the page',
      ...aim,
      ...(await compare(() => from_page_ms(page), direct_ms)),
    },
  ];
};

export default benchmark;
