import { install_fake_host } from '@tests/support/fake_host';
import { expect, test, vi } from 'vitest';
import { stream_server_agent } from './server_agent';

test.each([
  ['plays the scripted run when told to, whatever the storage says', true, null, 13, 0],
  ['goes to the host when told to, whatever the storage says', false, '1', 0, 1],
  ['follows the storage when not told', undefined, '1', 13, 0],
])('%s', async (_name, mock, stored, events, host_calls) => {
  if (stored !== null) localStorage.setItem('zub.agentMock', stored);
  const host = install_fake_host({ agent_stream: () => null });
  vi.useFakeTimers();
  const seen: unknown[] = [];

  const run = stream_server_agent([], (event) => seen.push(event), new AbortController().signal, {
    mock,
  });
  await Promise.all([run, vi.runAllTimersAsync()]);

  expect([seen.length, host.calls('agent_stream').length]).toEqual([events, host_calls]);
});
