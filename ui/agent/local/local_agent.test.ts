import { held_reply, install_chat_host, tool_call } from '@tests/support/fake_model';
import { expect, test, vi } from 'vitest';
import { PatchReviewStore } from '@/agent/review/patch_review';
import { AgentStoppedError } from '@/agent/stopping';
import type { Settings } from '@/state/settings';
import { SettingsStore } from '@/state/settings_store';
import { empty_after_tools_text } from '@/tools/empty_answer';
import { McpConnectionStore } from '@/tools/mcp';
import { run_local_agent } from './local_agent';
import { SubagentStore } from './subagent_store';

const files = { '/p/a.txt': 'mine', '/secret': 'key' };
const write = tool_call('write_file', { path: 'a.txt', content: 'new' });
const command = tool_call('run_command', { command: 'make' });
const spawn = (task: string) => tool_call('spawn_subagent', { task });

const run = (signal = new AbortController().signal) =>
  run_local_agent('task', '/p/', () => {}, signal);
const statuses = () => SubagentStore.getState().subs.map((sub) => sub.status);

test.each([
  ['read_file', { path: '../secret' }, 'error: Error: path outside workspace: ../secret'],
  ['write_file', { path: '/p2/a', content: '' }, 'error: Error: path outside workspace: /p2/a'],
  ['write_file', { content: 'x' }, 'needs a "path"'],
  ['write_file', { path: 'a.txt' }, 'needs a "content"'],
  ['write_file', { path: 'a.txt', content: {} }, 'needs a "content"'],
  ['write_file', '{"path":"a.txt","content":"cut o', 'error: arguments are not valid JSON'],
  ['run_command', {}, 'needs a "command"'],
  ['constructor', {}, 'unknown tool constructor'],
])('answers %s %j with a text, and changes nothing', async (name, args, result) => {
  SettingsStore.setState({ agentApproval: 'never' });
  const { disk, tool_results } = install_chat_host(files, [tool_call(name, args)], 'done');

  await run();

  expect(tool_results()).toEqual([expect.stringContaining(result)]);
  expect(Object.fromEntries(disk)).toEqual(files);
});

const denied = 'denied by user';
const read_only = 'denied: sandbox is read-only';

test.each<[Partial<Settings>, string[]]>([
  [{ agentApproval: 'untrusted' }, ['rejected by user in patch review', denied, denied]],
  [{ agentApproval: 'on-request' }, ['rejected by user in patch review', denied, denied]],
  [{ confirmCommands: false }, ['ok', 'exit 2\nfailed', denied]],
  [{ agentApproval: 'never' }, ['ok', 'exit 2\nfailed', 'pong']],
  [{ agentApproval: 'never', agentSandbox: 'read-only' }, [read_only, read_only, 'pong']],
])('with %j and a user who refuses everything', async (settings, results) => {
  const calls = [write, command, tool_call('mcp__s__ping')];
  const { host, tool_results } = install_chat_host(files, calls, 'done');
  host.answer({ agent_run: () => ({ code: 2, out: 'failed' }), mcp_call_tool: () => 'pong' });
  const tools = [{ name: 'ping', description: '', inputSchema: {} }];
  McpConnectionStore.setState({ conns: new Map([['s', { state: 'connected', tools }]]) });
  SettingsStore.setState(settings);

  vi.spyOn(window, 'confirm').mockReturnValue(false);
  const stop_refusing = PatchReviewStore.subscribe(({ pending }) => pending[0]?.resolve(false));
  await run();
  stop_refusing();

  expect(tool_results()).toEqual(results);
});

test('says so when the model falls silent twice, or the steps run out', async () => {
  const read = [tool_call('read_file', { path: 'a.txt' })];
  const { requests } = install_chat_host(files, read, '');
  expect(await run()).toBe(`› read_file a.txt\n\n${empty_after_tools_text}`);
  expect(requests).toHaveLength(3);

  install_chat_host(files, read);
  SettingsStore.setState({ agentMaxSteps: 1 });
  expect(await run()).toBe('› read_file a.txt\n\n(достигнут лимит шагов)');
});

test('a stop withdraws the open review, and no further tool or request follows', async () => {
  const { host, disk, requests } = install_chat_host(files, [write, command]);
  const controller = new AbortController();

  const running = run(controller.signal);
  await expect.poll(() => PatchReviewStore.getState().pending).toHaveLength(1);
  controller.abort();

  await expect(running).rejects.toThrow(AgentStoppedError);
  expect(PatchReviewStore.getState().pending).toEqual([]);
  expect([disk.get('/p/a.txt'), requests.length, host.calls('agent_run')]).toEqual(['mine', 1, []]);
});

test('runs three sub-agents at a time, and reports in the order of the calls', async () => {
  const slow = held_reply();
  const calls = [
    spawn('1'),
    tool_call('read_file', { path: 'a.txt' }),
    ...['2', '3', '4'].map(spawn),
  ];
  const failing = () => Promise.reject('HTTP 503');
  const { requests, tool_results } = install_chat_host(
    files,
    calls,
    slow.reply,
    slow.reply,
    slow.reply,
    failing,
    'done',
  );

  const running = run();
  await expect.poll(() => requests.length).toBe(4);
  expect(statuses()).toEqual(['running', 'running', 'running', 'queued']);
  expect(JSON.stringify(requests[1]?.tools)).not.toContain('spawn_subagent');
  slow.give('report');
  await running;

  const failure = expect.stringMatching(/^ошибка под-агента: Сервер Zub временно/);
  expect(tool_results()).toEqual(['report', 'mine', 'report', 'report', failure]);
  expect(statuses()).toEqual(['done', 'done', 'done', 'error']);
});

test('in the heavy mode the sub-agents cannot write, and their findings reach the agent', async () => {
  SettingsStore.setState({ chatMode: 'heavy', agentApproval: 'never', agentMaxSteps: 1 });
  const { disk, requests } = install_chat_host(files, [write], [write], [write], 'done');

  expect(await run()).toBe('\ndone');
  expect(disk.get('/p/a.txt')).toBe('mine');
  expect(requests.at(-1)?.messages.at(-1)?.content).toContain(
    `### 3. planner\n(лимит шагов под-агента)\nwrite_file a.txt:\n${read_only}`,
  );
});
