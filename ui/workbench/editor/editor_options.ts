import { autocompletion, closeBrackets, closeBracketsKeymap } from '@codemirror/autocomplete';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import {
  bracketMatching,
  foldGutter,
  foldKeymap,
  indentOnInput,
  indentUnit,
} from '@codemirror/language';
import { highlightSelectionMatches, searchKeymap } from '@codemirror/search';
import { EditorState, type Extension } from '@codemirror/state';
import {
  crosshairCursor,
  drawSelection,
  dropCursor,
  EditorView,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
  rectangularSelection,
} from '@codemirror/view';
import { showMinimap } from '@replit/codemirror-minimap';
import type { Settings } from '@/state/settings';
import { mono_font_stack, resolve_theme } from '@/state/theme';
import { editor_themes } from './editor_theme';
import { russian_phrases } from './russian_phrases';

/** What every editor has, whatever the settings say. */
export const basic_editing: Extension = [
  history(),
  EditorState.allowMultipleSelections.of(true),
  drawSelection(),
  dropCursor(),
  rectangularSelection(),
  crosshairCursor(),

  highlightSpecialChars(),
  highlightActiveLine(),
  highlightActiveLineGutter(),
  highlightSelectionMatches(),

  indentOnInput(),
  bracketMatching(),
  closeBrackets(),
  autocompletion(),

  keymap.of([
    ...closeBracketsKeymap,
    ...defaultKeymap,
    ...searchKeymap,
    ...historyKeymap,
    ...foldKeymap,
    indentWithTab,
  ]),
];

export function pick_editor_settings(settings: Settings) {
  const { theme, language, edFont, edSize, lineHeight } = settings;
  const { tabSize, wordWrap, minimap, lineNumbers } = settings;
  return { theme, language, tabSize, wordWrap, minimap, lineNumbers, edFont, edSize, lineHeight };
}

const minimap = [
  showMinimap.of({
    create: () => ({ dom: document.createElement('div') }),
    displayText: 'blocks',
    showOverlay: 'always',
  }),
  // The minimap is up to 120 px wide and would cover the comparison's buttons.
  EditorView.theme({ '.cm-deletedChunk .cm-chunkButtons': { insetInlineEnd: '125px' } }),
];

export function editor_options(settings: ReturnType<typeof pick_editor_settings>): Extension {
  const typography = EditorView.theme({
    '&': { fontSize: `${settings.edSize}px` },
    '.cm-scroller': { lineHeight: String(settings.lineHeight) },
    '.cm-content, .cm-gutters': { fontFamily: mono_font_stack(settings.edFont) },
  });

  // The editor refuses an empty indent unit, which a damaged setting could ask for.
  const tab_size = Math.max(1, settings.tabSize);

  return [
    editor_themes[resolve_theme(settings.theme)],
    typography,
    settings.language === 'en' ? [] : russian_phrases,
    EditorState.tabSize.of(tab_size),
    indentUnit.of(' '.repeat(tab_size)),
    settings.wordWrap ? EditorView.lineWrapping : [],
    settings.lineNumbers ? [lineNumbers(), foldGutter()] : [],
    settings.minimap ? minimap : [],
  ];
}
