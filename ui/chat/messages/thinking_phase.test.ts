import { expect, test } from 'vitest';
import { thinking_phase } from './thinking_phase';

test.each([
  [{}, 'boot', 0],
  [{ firstTokenAt: 1000 }, 'think', 9],
  [{ firstTokenAt: 1000, contentAt: 3600, endedAt: 9000 }, 'thought', 3],
  [{ firstTokenAt: 1000, endedAt: 5000 }, 'thought', 4],
  [{ firstTokenAt: 1000, contentAt: 1400 }, 'none', 0],
  [{ endedAt: 5000 }, 'none', 0],
])('at the tenth second, %j is %s', (times, phase, seconds) => {
  expect(thinking_phase(times, 10_000)).toEqual({ phase, seconds });
});
