import { expect, test } from 'vitest';
import { empty_agent_state, reduce_agent_event } from './agent_events';

const delta = { type: 'delta', v: 'hello' };
const started = { type: 'tool', id: 'a', name: 'shell', status: 'running', detail: 'ls' };

test.each<[string, unknown[], object]>([
  [
    'text in any of its forms',
    [delta, { t: 'text', delta: '!' }, { type: 'delta' }],
    { text: 'hello!' },
  ],
  [
    'text cut by UTF-16 units, as the host relays it',
    ['{"type":"delta","v":"ab\\ud83d"}', '{"type":"delta","v":"\\ude00 x"}'].map((line) =>
      JSON.parse(line),
    ),
    { text: 'ab😀 x' },
  ],
  [
    'a retraction',
    [delta, { type: 'retract', n: '3' }, { type: 'retract', n: -1 }],
    { text: 'he' },
  ],
  ['too long a retraction', [delta, { type: 'retract', n: 9 }], { text: '' }],
  ['a final text after deltas', [delta, { type: 'done', text: 'other' }], { text: 'hello' }],
  ['a final text alone', [{ type: 'done', text: 'all' }], { text: 'all' }],
  [
    'a bad chat id',
    [
      { type: 'chat', id: 'ok' },
      { type: 'chat', id: 'a.b' },
    ],
    { chatId: 'ok' },
  ],
  ['noise', [null, 5, { type: 'constructor' }, { type: 'image' }], { text: '', steps: [] }],
  [
    'a step and its update',
    [started, { type: 'tool', id: 'a', status: 'error' }],
    { steps: [{ status: 'error', label: 'Команда в терминале', detail: 'ls' }] },
  ],
  [
    'steps without ids',
    [{ type: 'tool' }, { type: 'tool', name: 'x' }, { type: 'tool_output', text: 'out' }],
    { steps: [{ id: 'legacy-0' }, { id: 'legacy-1', label: 'x', output: 'out' }] },
  ],
  [
    'long output of a step that nobody announced',
    [{ type: 'tool_output', id: 'z', text: `start${'x'.repeat(4096)}` }],
    { steps: [{ id: 'z', name: 'screenshot', status: 'done', output: 'x'.repeat(4096) }] },
  ],
  [
    'an error before the end',
    [started, { type: 'error' }, { type: 'done' }],
    { error: 'Ошибка агента', steps: [{ status: 'error' }] },
  ],
  [
    'a closing summary',
    [
      started,
      { type: 'tool_output', id: 'a', text: 'streamed' },
      {
        type: 'done',
        steps: [{ id: 'a', output: 'short', image: { url: '/s' } }, { id: 'b' }, {}],
      },
    ],
    {
      steps: [
        { name: 'shell', status: 'done', output: 'streamed', images: [{ url: '/s' }] },
        { id: 'b' },
      ],
    },
  ],
])('folds %s', (_name, events, state) => {
  expect(events.reduce(reduce_agent_event, empty_agent_state)).toMatchObject(state);
});
