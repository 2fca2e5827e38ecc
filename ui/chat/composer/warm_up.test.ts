import { install_fake_host } from '@tests/support/fake_host';
import { expect, test, vi } from 'vitest';
import { warm_model } from './warm_up';

test('warms a model once in a while, and only for a question that it will get', () => {
  const host = install_fake_host();
  const typing = { text: 'a', hasImage: false, busy: false, signedIn: true, model: 'zub-tern-1' };
  vi.useFakeTimers();

  for (const obstacle of [{ text: ' ' }, { hasImage: true }, { busy: true }, { signedIn: false }]) {
    expect(warm_model({ ...typing, ...obstacle })).toBe(false);
  }
  expect(warm_model(typing)).toBe(true);
  vi.advanceTimersByTime(149_999);
  expect(warm_model({ ...typing, model: 'zub-tern-1-2' })).toBe(false);
  vi.advanceTimersByTime(1);
  expect(warm_model(typing)).toBe(true);

  expect(host.calls('zub_warm')).toEqual([{ model: 'zub-tern-1-2' }, { model: 'zub-tern-1-2' }]);
});
