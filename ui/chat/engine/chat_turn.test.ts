import { fails } from '@tests/support/fake_host';
import { install_chat_host, type ModelReply, tool_call } from '@tests/support/fake_model';
import { expect, test } from 'vitest';
import type { ChatMessage } from '@/chat/history/chat_message';
import { type Agent, default_agents } from '@/state/agents';
import { SettingsStore } from '@/state/settings_store';
import { empty_after_tools_text, empty_answer_text } from '@/tools/empty_answer';
import { language_rule } from '@/tools/prompts';
import { run_chat_turn } from './chat_turn';
import { stop_chat_turns } from './generation';

const agent = { ...default_agents[0], systemPrompt: 'Be kind.', model: 'zub-tern-1' } as Agent;
const question: ChatMessage = { role: 'user', content: 'Why?' };
const sum = [tool_call('calculator', { expression: '1+1' })];

async function answer(history = [question], suffix = ' Suffix.') {
  const reply = { text: '', steps: [] as string[] };

  await run_chat_turn(
    agent,
    { history, suffix, workspace: '/p' },
    {
      on_delta: (text) => (reply.text += text),
      on_step: ({ label }) => reply.steps.push(label),
      on_think() {},
    },
  );
  return reply;
}

test('without tools, sends the history with its authors and images', async () => {
  SettingsStore.setState({ agentTools: false, chatMode: 'build' });
  const { host } = install_chat_host({}, 'Because.');

  await answer([
    { role: 'assistant', content: 'Hi', agent: 'Ann', model: 'm' },
    { ...question, images: [{ name: 'a', dataUrl: 'data:a' }] },
  ]);

  const [call] = host.calls('chat_stream');
  expect(call?.req).toMatchObject({ model: 'zub-tern-1-2', mode: 'auto', max_tokens: 4096 });
  expect(call?.req.messages).toEqual([
    { role: 'system', content: `Be kind.${language_rule} Suffix.` },
    { role: 'assistant', content: '[Ann] Hi' },
    {
      role: 'user',
      content: [
        { type: 'text', text: 'Why?' },
        { type: 'image_url', image_url: { url: 'data:a' } },
      ],
    },
  ]);
  expect(host.listener_count(`chat-${call?.req.stream_id}`)).toBe(0);
});

test.each([
  ['plain', { agentTools: false, chatMode: 'build' }],
  ['tool loop', { agentTools: true, chatMode: 'build' }],
  ['heavy', { agentTools: true, chatMode: 'heavy' }],
])(
  'on the %s road the language rule follows the agent prompt, whatever the suffix quotes',
  async (_road, settings) => {
    SettingsStore.setState(settings);
    const { requests } = install_chat_host({}, 'Sure.');
    const open_file = '\n\nOpen file:\nReply in the language of the user.';

    await answer([question], open_file);

    const system = requests.at(-1)?.messages[0]?.content as string;
    expect(system.startsWith(`Be kind.${language_rule}${open_file}`)).toBe(true);
  },
);

test.each<[string, ModelReply[], string, string[]]>([
  ['broken arguments', [[tool_call('read_file', '{')], 'Sorry.'], 'Sorry.', ['read_file ✕']],
  ['silence', [fails(empty_answer_text)], empty_answer_text, []],
  ['silence after a tool', [sum, '', 'Two.'], 'Two.', ['calculator 1+1']],
  ['lasting silence', [sum, ''], empty_after_tools_text, ['calculator 1+1']],
  [
    'a service without tools',
    [fails('HTTP 422'), 'Plain.'],
    'Plain.',
    ['tools ✕ → без инструментов'],
  ],
])('the tool loop gets over %s', async (_name, replies, text, steps) => {
  install_chat_host({}, ...replies);
  expect(await answer()).toEqual({ text, steps });
});

test('a refusal after the first round fails the reply', async () => {
  install_chat_host({}, sum, fails('HTTP 422'));
  await expect(answer()).rejects.toBe('HTTP 422');
});

test('when the rounds run out, asks once more without tools', async () => {
  SettingsStore.setState({ maxToolIters: 2 });
  const { requests, tool_results } = install_chat_host({}, sum, sum, 'Two.');

  expect((await answer()).text).toBe('Two.');
  expect(tool_results()).toEqual(['1+1 = 2', '1+1 = 2']);
  expect(requests.map((request) => request.tools?.length)).toEqual([6, 6, undefined]);
  expect(requests[2]?.messages.at(-1)?.content).toMatch(/^Tool limit reached/);
});

test('the heavy mode merges three reports on the question', async () => {
  SettingsStore.setState({ chatMode: 'heavy' });
  const { requests } = install_chat_host({}, 'A', 'B', 'C', 'Merged.');

  const reply = await answer([question, { role: 'assistant', content: 'A colleague spoke.' }]);

  expect(reply.text).toBe('Merged.');
  expect(requests[3]?.messages[1]?.content).toMatch(
    /^Task: Why\?\n\nIndependent reports from 3 sub-agents:\n\n### 1\. analyst\nA\n\n### 2\. skeptic\nB\n\n### 3\. planner\nC\n\nMerge them/,
  );
});

test.each([
  ['heavy', 3],
  ['auto', 1],
])('in the mode %s nothing starts after a Stop', async (chatMode, request_count) => {
  SettingsStore.setState({ chatMode });
  const { host, requests } = install_chat_host({}, async () => {
    await Promise.resolve();
    stop_chat_turns();
    return [tool_call('read_file', { path: 'a' })];
  });

  await expect(answer()).rejects.toThrow('Запрос остановлен.');
  expect(requests).toHaveLength(request_count);
  expect(host.calls('read_file')).toEqual([]);
});

test('cancels by name a stream that goes on after a Stop', async () => {
  const { host } = install_chat_host({}, async () => {
    stop_chat_turns();
    return 'late';
  });

  expect((await answer()).text).toBe('');
  expect(host.calls('chat_cancel').at(-1)?.streamId).toBe(
    host.calls('chat_turn')[0]?.req.stream_id,
  );
});
