interface UsKey {
  key: string;
  shifted: string;
  /** Obsolete, but the terminal makes its control characters from it. */
  keyCode: number;
}

const non_latin_letter = /^(?!\p{Script=Latin})\p{Letter}$/u;

/** The keys that hold a sign in the US layout and a letter in the Russian one. */
const signs = new Map<string, UsKey>([
  ['Backquote', { key: '`', shifted: '~', keyCode: 192 }],
  ['BracketLeft', { key: '[', shifted: '{', keyCode: 219 }],
  ['BracketRight', { key: ']', shifted: '}', keyCode: 221 }],
  ['Semicolon', { key: ';', shifted: ':', keyCode: 186 }],
  ['Quote', { key: "'", shifted: '"', keyCode: 222 }],
  ['Comma', { key: ',', shifted: '<', keyCode: 188 }],
  ['Period', { key: '.', shifted: '>', keyCode: 190 }],
]);

function us_key(code: string): UsKey | undefined {
  const letter = /^Key([A-Z])$/.exec(code)?.[1];
  if (!letter) return signs.get(code);

  return { key: letter.toLowerCase(), shifted: letter, keyCode: letter.charCodeAt(0) };
}

/**
 * Makes a chord with a letter of another alphabet read as the US key in its place: Ctrl+Ы becomes
 * Ctrl+S. It changes the event itself, because the editor and the terminal read keys on their own.
 */
export function make_chord_latin(event: KeyboardEvent): void {
  const is_chord = event.ctrlKey || event.metaKey || event.altKey;
  const latin = is_chord && non_latin_letter.test(event.key) && us_key(event.code);
  if (!latin) return;

  Object.defineProperties(event, {
    key: { value: event.shiftKey ? latin.shifted : latin.key },
    keyCode: { value: latin.keyCode },
  });
}
