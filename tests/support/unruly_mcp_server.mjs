// A tool server that misbehaves on request: each tool is one way to do so. It notes every line that
// it receives in its working folder.
import { spawn } from 'node:child_process';
import { appendFileSync, writeFileSync } from 'node:fs';
import { createInterface } from 'node:readline';

const lines = createInterface(process.stdin);
const held = [];

const send = (message) => process.stdout.write(`${JSON.stringify(message)}\n`);
const say = (id, text) => send({ id, result: { content: [{ type: 'text', text }] } });

const tools = {
  pid: (id) => say(id, String(process.pid)),
  silent: () => {},
  refuse: (id) => send({ id, error: { message: 'нельзя' } }),
  garble: () => process.stdout.write(Buffer.from([0xff, 0x0a])),

  hold: (id, { text }) => held.unshift(() => say(id, text)),
  release(id) {
    say(id, 'released');
    for (const answer of held.splice(0)) answer();
  },

  flood(id) {
    process.stderr.write(Buffer.alloc(5_000_000, 0xff), () => say(id, 'flooded'));
  },
  die() {
    // The helper keeps the pipes open, so their end does not tell that the server is gone.
    const helper = spawn('sleep', ['600'], { stdio: 'inherit' });
    writeFileSync('helper', String(helper.pid));
    process.stderr.write(`${'я'.repeat(20_000)}last words\n`, () => process.exit(1));
  },
  stop_reading(id) {
    say(id, 'deaf');
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0);
  },
};

lines.on('line', (line) => {
  appendFileSync('received', `${line}\n`);
  const { id, method, params } = JSON.parse(line);
  if (method === 'tools/call') tools[params.name](id, params.arguments);
  else if (id !== undefined) send({ id, result: {} });
});
