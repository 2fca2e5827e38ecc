import { HighlightStyle, syntaxHighlighting } from '@codemirror/language';
import type { Extension } from '@codemirror/state';
import { EditorView } from '@codemirror/view';
import { tags } from '@lezer/highlight';
import type { ColorScheme } from '@/state/theme';

/** Dresses the editor's find bar, completions and comparison buttons like the rest of the page. */
const controls = EditorView.theme({
  '.cm-panels, .cm-tooltip': {
    background: 'rgb(var(--panel2))',
    color: 'rgb(var(--fg))',
    borderColor: 'rgb(var(--line2))',
  },
  '.cm-panel.cm-search': { padding: '6px 24px 8px 12px' },
  '.cm-search input[type=checkbox]': { verticalAlign: 'middle', accentColor: 'rgb(var(--accent))' },
  '.cm-textfield, .cm-button, .cm-deletedChunk .cm-chunkButtons button[name]': {
    padding: '1px 8px',
    border: '1px solid rgb(var(--line2))',
    borderRadius: '6px',
    background: 'rgb(var(--bg))',
    color: 'rgb(var(--fg))',
    font: '11px/16px var(--ui-font)',
  },
  '.cm-textfield:focus': { outline: 'none', borderColor: 'rgb(var(--accent) / 0.6)' },
  '.cm-searchMatch': { background: 'rgb(var(--warning) / 0.18)' },
  '.cm-searchMatch-selected': { background: 'rgb(var(--warning) / 0.4)' },
  '.cm-selectionMatch': { background: 'rgb(var(--fg) / 0.08)' },
});

function editor_theme(dark: boolean): Extension {
  const pick = (on_dark: string, on_light: string) => (dark ? on_dark : on_light);

  // Backgrounds, the gutters and the active line follow the page's style sheet.
  const surface = EditorView.theme(
    {
      '&': { color: pick('#d4d4d8', '#27272a') },
      '.cm-cursor, .cm-dropCursor': { borderLeftColor: pick('#fafafa', '#18181b') },
      '.cm-selectionBackground': { background: `${pick('#ffffff1a', '#0000001a')} !important` },
    },
    { dark },
  );

  const syntax = HighlightStyle.define([
    { tag: tags.keyword, color: pick('#c4b5fd', '#6d28d9') },
    { tag: tags.string, color: pick('#a7c4a0', '#3f7a3a') },
    { tag: [tags.number, tags.bool, tags.null], color: pick('#e0b58a', '#a3530f') },
    { tag: tags.comment, color: pick('#5b5b66', '#a1a1aa'), fontStyle: 'italic' },
    {
      tag: [tags.function(tags.variableName), tags.function(tags.propertyName)],
      color: pick('#93b4f0', '#1d4ed8'),
    },
    { tag: [tags.typeName, tags.className], color: pick('#7dd3c0', '#0f766e') },
    { tag: tags.propertyName, color: pick('#d4d4d8', '#3f3f46') },
    { tag: [tags.operator, tags.punctuation], color: '#71717a' },

    { tag: [tags.heading, tags.strong], fontWeight: 'bold' },
    { tag: tags.emphasis, fontStyle: 'italic' },
  ]);

  return [surface, controls, syntaxHighlighting(syntax)];
}

export const editor_themes: Record<ColorScheme, Extension> = {
  dark: editor_theme(true),
  light: editor_theme(false),
};
