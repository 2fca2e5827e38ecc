import { install_fake_host } from '@tests/support/fake_host';
import { expect, onTestFinished, test, vi } from 'vitest';
import { hide_when_left } from './pop_up';

test.each([
  ['was left', [true, false], 1],
  ['got the focus back', [true, false, true], 0],
  ['never had the focus', [false], 0],
])('a panel that %s', async (_, focus_changes, times_hidden) => {
  vi.useFakeTimers();
  onTestFinished(() => void vi.useRealTimers());
  const host = install_fake_host({ 'window.is_focused': () => false });
  onTestFinished(hide_when_left(() => {}));

  for (const focused of focus_changes) {
    await host.emit('window-focus-changed', focused);
    await vi.advanceTimersByTimeAsync(299);
  }
  expect(host.calls('window.hide')).toHaveLength(0);

  await vi.advanceTimersByTimeAsync(1000);
  expect(host.calls('window.hide')).toHaveLength(times_hidden);
});

test('a panel that is dismissed and summoned again at once stays', async () => {
  vi.useFakeTimers();
  onTestFinished(() => void vi.useRealTimers());
  const host = install_fake_host({ 'window.is_focused': () => false });
  onTestFinished(hide_when_left(() => {}));
  await host.emit('window-focus-changed', true);
  await host.emit('window-focus-changed', false);

  const hidden = vi.spyOn(document, 'hidden', 'get').mockReturnValue(true);
  document.dispatchEvent(new Event('visibilitychange'));
  hidden.mockRestore();
  await vi.advanceTimersByTimeAsync(1000);

  expect(host.calls('window.hide')).toHaveLength(0);
});
