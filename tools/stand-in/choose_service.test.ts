import { expect, test } from 'vitest';
import { choose_service } from './choose_service.ts';

const demo_key = 'zub_my_demo';
const earlier_run = { address: 'http://127.0.0.1:4100/stand-in', key: 'zub_standin_abc' };
const real = 'https://real.example';

test.each([
  [{}, 'stand-in'],
  [earlier_run, 'stand-in'],
  [{ ...earlier_run, key: demo_key }, 'stand-in'],
  [{ address: real }, 'profile'],
  [{ address: 'http://127.0.0.1:3000' }, 'profile'],
  [{ key: 'zub_real_key' }, 'profile'],
  [{ ...earlier_run, key: 'zub_real_key' }, 'profile'],
])('runs the profile %j with the %s', (profile, use) => {
  expect(choose_service(profile, demo_key)).toEqual({ use });
});

test('moves from the stand-in to a service, and then stays with it', () => {
  const moved = choose_service(earlier_run, demo_key, `${real}/`);
  expect(moved).toEqual({ use: 'service', address: real });
  expect(choose_service({ address: real }, demo_key, real)).toEqual({ use: 'profile' });
});

test.each([
  [{ address: 'https://other.example' }, real, 'already uses https://other.example'],
  [{ key: 'zub_real_key' }, real, 'already uses the default service'],
  [{}, 'http://real.example', 'needs an https address'],
  [{}, '', 'needs an https address'],
])('does not point %j at "%s"', (profile, asked, reason) => {
  expect(() => choose_service(profile, demo_key, asked)).toThrow(reason);
});
