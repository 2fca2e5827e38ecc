import { diff, unifiedMergeView } from '@codemirror/merge';
import { Compartment, EditorState, type Extension, Transaction } from '@codemirror/state';
import { EditorView, type ViewUpdate } from '@codemirror/view';
import { find_tab, type Reveal, type Tab } from '@/state/tabs';
import { WorkspaceStore } from '@/state/workspace_store';
import { basic_editing } from './editor_options';
import { FileText, to_document } from './file_text';
import { language_for_path } from './languages';

/** Beyond this the comparison of two texts settles for a coarser answer instead of a long wait. */
const diff_scan_limit = 500;

/** The editor of one tab. Edits flow to the store, and changes in the store flow back. */
export class TabEditor {
  readonly #path: string;
  readonly #view: EditorView;
  readonly #options = new Compartment();
  readonly #unsubscribe: () => void;
  #file: FileText;

  constructor(parent: HTMLElement, tab: Tab, options: Extension) {
    this.#path = tab.path;
    this.#file = new FileText(tab.content);

    this.#view = new EditorView({
      parent,
      doc: to_document(tab.content),
      extensions: [
        basic_editing,
        language_for_path(tab.path),
        this.#options.of(options),
        tab.diff ? unifiedMergeView({ original: to_document(tab.original) }) : [],
        EditorState.readOnly.of(tab.unreadable === true),
        EditorView.updateListener.of((update) => this.#report_edit(update)),
      ],
    });

    this.#unsubscribe = WorkspaceStore.subscribe(({ tabs }) => {
      const content = find_tab(tabs, this.#path)?.content;
      if (content !== undefined && content !== this.#file.text) this.#follow(content);
    });
  }

  configure(options: Extension): void {
    this.#view.dispatch({ effects: this.#options.reconfigure(options) });
  }

  /** A place outside the text goes to the nearest one inside. */
  reveal({ line, col }: Reveal): void {
    const { doc } = this.#view.state;
    const { from, to } = doc.line(Math.min(Math.max(line, 1), doc.lines));
    const anchor = Math.min(from + Math.max(col - 1, 0), to);

    this.#view.dispatch({
      selection: { anchor },
      effects: EditorView.scrollIntoView(anchor, { y: 'center' }),
    });
    this.#view.focus();
  }

  destroy(): void {
    this.#unsubscribe();
    this.#view.destroy();
  }

  #report_edit({ docChanged, changes, startState, transactions }: ViewUpdate) {
    if (!docChanged || transactions.some((each) => each.annotation(Transaction.remote))) return;

    this.#file.apply(changes, startState.doc);
    WorkspaceStore.getState().updateTab(this.#path, this.#file.text);
  }

  /** Replaces only what differs, so that the cursor and the scroll position stay. */
  #follow(content: string) {
    this.#file = new FileText(content);

    const wanted = to_document(content);
    const differences = diff(this.#view.state.doc.toString(), wanted.toString(), {
      scanLimit: diff_scan_limit,
    });

    this.#view.dispatch({
      changes: differences.map(({ fromA, toA, fromB, toB }) => {
        return { from: fromA, to: toA, insert: wanted.slice(fromB, toB) };
      }),
      annotations: Transaction.remote.of(true),
    });
  }
}
