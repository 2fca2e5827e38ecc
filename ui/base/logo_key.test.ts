import { afterEach, beforeEach, expect, test } from 'vitest';
import { follow_logo_key } from './logo_key';

let stop_following: () => void;
beforeEach(() => {
  stop_following = follow_logo_key();
});
afterEach(() => stop_following());

/** Plays steps such as "+Super +k -k blur", and tells of each letter whether Meta was on. */
function meta_on_letters(steps: string): boolean[] {
  return steps.split(' ').flatMap((step) => {
    if (step === 'blur') {
      window.dispatchEvent(new FocusEvent('blur'));
      return [];
    }
    const type = step.startsWith('+') ? 'keydown' : 'keyup';
    const event = new KeyboardEvent(type, { key: step.slice(1), bubbles: true });
    window.dispatchEvent(event);
    return type === 'keydown' && event.key.length === 1 ? [event.metaKey] : [];
  });
}

test.each([
  ['while the logo key is down', '+Super +k +j', [true, true]],
  ['as the browser names it too', '+Meta +k', [true]],
  ['not before it', '+k +Super', [false]],
  ['not once it is let go', '+Super -Super +k', [false]],
  ['still when the letter is let go first', '+Super +k -k +j', [true, true]],
  ['not after the window lost the focus', '+Super blur +k', [false]],
  ['not for other modifiers', '+Control +Alt +k', [false]],
])('a key counts as pressed with Meta %s', (_, steps, expected) => {
  expect(meta_on_letters(steps)).toEqual(expected);
});

test('a stopped follower changes nothing', () => {
  stop_following();
  expect(meta_on_letters('+Super +k')).toEqual([false]);
});
