import { css } from '@codemirror/lang-css';
import { html } from '@codemirror/lang-html';
import { javascript } from '@codemirror/lang-javascript';
import { json } from '@codemirror/lang-json';
import { markdown } from '@codemirror/lang-markdown';
import { python } from '@codemirror/lang-python';
import { rust } from '@codemirror/lang-rust';
import type { LanguageSupport } from '@codemirror/language';

const modes: [ending: RegExp, create: () => LanguageSupport][] = [
  [/\.[jt]sx?$/, () => javascript({ jsx: true, typescript: true })],
  [/\.py$/, python],
  [/\.rs$/, rust],
  [/\.json$/, json],
  [/\.md$/, markdown],
  [/\.html$/, html],
  [/\.css$/, css],
];

export function language_for_path(path: string): LanguageSupport[] {
  return modes.filter(([ending]) => ending.test(path)).map(([, create]) => create());
}
