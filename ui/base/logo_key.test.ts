import { afterEach, beforeEach, expect, test } from 'vitest';
import { follow_logo_key } from './logo_key';

let stop_following: () => void;
beforeEach(() => {
  stop_following = follow_logo_key();
});
afterEach(() => stop_following());

type Step = [type: 'keydown' | 'keyup', key: string] | ['blur'];

/** Whether each letter among the steps reads as pressed with Meta. */
function meta_on_letters(steps: Step[]): boolean[] {
  return steps.flatMap(([type, key]) => {
    if (type === 'blur') {
      window.dispatchEvent(new FocusEvent('blur'));
      return [];
    }
    const event = new KeyboardEvent(type, { key, bubbles: true });
    window.dispatchEvent(event);
    return type === 'keydown' && key.length === 1 ? [event.metaKey] : [];
  });
}

test.each<[string, Step[], boolean[]]>([
  [
    'while the logo key is down',
    [
      ['keydown', 'Super'],
      ['keydown', 'k'],
      ['keydown', 'j'],
    ],
    [true, true],
  ],
  [
    'as the browser names it too',
    [
      ['keydown', 'Meta'],
      ['keydown', 'k'],
    ],
    [true],
  ],
  [
    'not before it',
    [
      ['keydown', 'k'],
      ['keydown', 'Super'],
    ],
    [false],
  ],
  [
    'not once it is let go',
    [
      ['keydown', 'Super'],
      ['keyup', 'Super'],
      ['keydown', 'k'],
    ],
    [false],
  ],
  [
    'still when the letter is let go first',
    [
      ['keydown', 'Super'],
      ['keydown', 'k'],
      ['keyup', 'k'],
      ['keydown', 'j'],
    ],
    [true, true],
  ],
  [
    'not after the window lost the focus',
    [['keydown', 'Super'], ['blur'], ['keydown', 'k']],
    [false],
  ],
  [
    'not for other modifiers',
    [
      ['keydown', 'Control'],
      ['keydown', 'Alt'],
      ['keydown', 'k'],
    ],
    [false],
  ],
])('a key counts as pressed with Meta %s', (_, steps, expected) => {
  expect(meta_on_letters(steps)).toEqual(expected);
});

test('a stopped follower changes nothing', () => {
  stop_following();
  expect(
    meta_on_letters([
      ['keydown', 'Super'],
      ['keydown', 'k'],
    ]),
  ).toEqual([false]);
});
