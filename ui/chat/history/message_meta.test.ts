import { expect, test } from 'vitest';
import type { AgentStep } from '@/agent/server/agent_steps';
import { read_message_meta, write_message_meta } from './message_meta';

test('a message with nothing worth keeping has no meta', () => {
  expect(write_message_meta({ sources: [], images: [], steps: [], agentChatId: 'a.b' })).toBeNull();
});

test('what is stored comes back, within its bounds', () => {
  const source = { title: 'T', url: 'https://example.com/', snippet: 'S' };
  const image = { name: 'a', dataUrl: 'data:image/png;base64,' };
  const step: AgentStep = { id: 'a', name: 'shell', status: 'error', label: 'L', output: 'O' };
  const shot = { url: '/shot', w: 4, h: 3 };

  const stored = write_message_meta({
    model: 'm',
    agentChatId: 'chat-1',
    sources: Array(25).fill(source),
    images: [image, { name: 'b', dataUrl: 'https://example.com/b.png' }],
    steps: [{ label: 'x'.repeat(400), hits: Array(11).fill(source) }],
    agentSteps: [{ ...step, images: [{ url: 'data:image/png;base64,' }, shot] }],
  });

  expect(read_message_meta(stored)).toEqual({
    model: 'm',
    agentChatId: 'chat-1',
    sources: Array(20).fill(source),
    images: [image],
    steps: [{ label: 'x'.repeat(300), hits: Array(10).fill(source) }],
    agentSteps: [{ ...step, images: [shot] }],
  });
});

test.each([
  'not JSON',
  '[1]',
  '{"model":5,"sources":[null,{"url":"javascript:1"}],"images":"x","steps":[{}],"agentSteps":[{"id":1}]}',
])('%s loads as a plain message', (stored) => expect(read_message_meta(stored)).toEqual({}));
