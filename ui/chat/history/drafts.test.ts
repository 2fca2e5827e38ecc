import { expect, test, vi } from 'vitest';
import { DraftStore, open_draft } from './drafts';

test('a draft is drawn once a frame, and never after it has closed', () => {
  vi.useFakeTimers();
  const draft = open_draft(1, { role: 'assistant', content: '' });
  const drawn: unknown[] = [];
  const stop_watching = DraftStore.subscribe(({ drafts }) => drawn.push(drafts[1]?.content));

  for (const content of ['a', 'ab', 'abc']) draft.update({ content });
  vi.advanceTimersToNextFrame();
  draft.update({ content: 'abcd' });
  draft.close();
  draft.update({ content: 'too late' });
  vi.advanceTimersToNextFrame();
  stop_watching();

  expect(drawn).toEqual(['abc', undefined]);
  expect(draft.message.content).toBe('abcd');
});
