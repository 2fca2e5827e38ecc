import { expect, test } from 'vitest';
import { match_shortcut, pressed_chord } from './shortcuts';

test.each([
  ['Ctrl+Shift+F', { key: 'F', ctrlKey: true, shiftKey: true }, true],
  ['Ctrl+Shift+F', { key: 'F', metaKey: true, shiftKey: true }, true],
  ['Ctrl+Shift+F', { key: 'f', ctrlKey: true }, false],
  ['Ctrl+Shift+F', { key: 'F', ctrlKey: true, shiftKey: true, altKey: true }, false],
  [' ctrl + , ', { key: ',', ctrlKey: true }, true],
  ['', { key: 'a' }, false],
])('%j against %j', (keys, press, matches) => {
  expect(match_shortcut(new KeyboardEvent('keydown', press), keys)).toBe(matches);
});

test.each([
  ['Ctrl+Shift+Alt+K', { key: 'K', altKey: true, shiftKey: true, ctrlKey: true }],
  ['Ctrl+K', { key: 'k', metaKey: true }],
  ['F5', { key: 'F5' }],
  ['Ctrl++', { key: '+', ctrlKey: true }],
  ['Ctrl+Space', { key: ' ', ctrlKey: true }],
])('a press recorded as %s matches that chord', (chord, press) => {
  const event = new KeyboardEvent('keydown', press);

  expect(pressed_chord(event)).toBe(chord);
  expect(match_shortcut(event, chord)).toBe(true);
});
