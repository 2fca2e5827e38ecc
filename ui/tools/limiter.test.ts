import { expect, test } from 'vitest';
import { make_limiter } from './limiter';

test('serves the queue in order, and a failure frees its slot too', async () => {
  const limit = make_limiter(1);
  const events: string[] = [];
  const task = (name: string) => async () => {
    events.push(`start ${name}`);
    await Promise.resolve();
    events.push(`end ${name}`);

    if (name === 'a') throw new Error(name);
    return name;
  };

  const outcomes = await Promise.allSettled(['a', 'b', 'c'].map((name) => limit(task(name))));

  expect(events).toEqual(['start a', 'end a', 'start b', 'end b', 'start c', 'end c']);
  expect(outcomes).toMatchObject([{ status: 'rejected' }, { value: 'b' }, { value: 'c' }]);
});
