import { expect, test } from 'vitest';
import { match_shortcut } from './shortcuts';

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
