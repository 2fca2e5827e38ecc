import { expect, test } from 'vitest';
import { make_chord_latin } from './latin_chords';

test.each([
  [{ key: 'с', code: 'KeyC', ctrlKey: true }, 'c', 67],
  [{ key: 'А', code: 'KeyF', ctrlKey: true, shiftKey: true }, 'F', 70],
  [{ key: 'ё', code: 'Backquote', ctrlKey: true }, '`', 192],
  [{ key: 'ы', code: 'KeyS' }, 'ы', 0],
  [{ key: 'z', code: 'KeyW', ctrlKey: true }, 'z', 0],
  [{ key: 'ö', code: 'Semicolon', ctrlKey: true }, 'ö', 0],
])('%j reads as %s', (press, key, key_code) => {
  const event = new KeyboardEvent('keydown', press);

  make_chord_latin(event);

  expect([event.key, event.keyCode]).toEqual([key, key_code]);
});
