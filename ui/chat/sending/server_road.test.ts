import { fails, install_fake_host } from '@tests/support/fake_host';
import { beforeEach, expect, test, vi } from 'vitest';
import { ComposerStore } from '@/chat/composer/composer_store';
import { ConversationStore } from '@/chat/history/conversation';
import { translate } from '@/state/translate';
import { BannerStore } from './banner';
import { send_message, stop_reply } from './send';

const reply = () => ConversationStore.getState().entries.at(-1)?.message;

beforeEach(() => ComposerStore.setState({ server_agent_on: true }));

test.each([
  ['HTTP 404 Not Found', '\n\n> Агент пока недоступен', undefined],
  ['Агент пока недоступен', '\n\n> Агент пока недоступен', undefined],
  ['error sending request', '', 'offline'],
])('reports the failure "%s"', async (error, content, kind) => {
  install_fake_host({ agent_stream: fails(error) });

  await send_message('Go');

  expect([reply()?.content, BannerStore.getState().banner?.kind]).toEqual([content, kind]);
});

test('Stop cancels the run without waiting for it, and fails its open steps', async () => {
  const host = install_fake_host({ agent_stream: () => new Promise(() => {}) });
  const sending = send_message('Go');
  await expect.poll(() => host.calls('agent_stream')).toHaveLength(1);

  const streamId = host.calls('agent_stream')[0]?.req.stream_id;
  for (const event of ['{"t":"tool","status":"start"}', 'not JSON', '{"t":"delta","v":"So"}']) {
    await host.emit(`agent-${streamId}`, event);
  }
  stop_reply();
  await sending;

  expect(host.calls('agent_cancel')).toEqual([{ streamId }]);
  expect(reply()).toMatchObject({
    content: `So\n\n> ${translate('agentStopped')}`,
    agentSteps: [{ status: 'error' }],
  });
});

test('plays the scripted run without the host', async () => {
  localStorage.setItem('zub.agentMock', '1');
  vi.useFakeTimers();

  await Promise.all([send_message('Go'), vi.runAllTimersAsync()]);

  expect(reply()).toMatchObject({
    content: expect.stringMatching(/^Готово/),
    agentChatId: expect.stringMatching(/^mock-/),
    agentSteps: [{ output: expect.stringContaining('Python') }, {}, { images: [{ w: 1280 }] }],
  });
});
