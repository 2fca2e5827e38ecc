import { type ChangeSet, Text } from '@codemirror/state';

const byte_order_mark = '\uFEFF';

const mark_length = (text: string) => (text.startsWith(byte_order_mark) ? 1 : 0);

/** What the editor shows of a file: its lines, without their endings or a byte-order mark. */
export function to_document(text: string): Text {
  return Text.of(text.slice(mark_length(text)).split(/\r?\n/));
}

/**
 * A file's exact text, kept in step with the editor's document. Edits are spliced in, so that
 * every untouched byte stays as it was and a keystroke never walks over the whole document.
 */
export class FileText {
  #text: string;
  readonly #start: number;
  /** New lines end like the file's first one. */
  readonly #line_ending: string;

  constructor(text: string) {
    this.#text = text;
    this.#start = mark_length(text);
    this.#line_ending = /\r?\n/.exec(text)?.[0] ?? '\n';
  }

  get text(): string {
    return this.#text;
  }

  /** `document` is the editor's document as it was before the changes. */
  apply(changes: ChangeSet, document: Text): void {
    let edited = '';
    let kept_from = 0;

    changes.iterChanges((from, to, _new_from, _new_to, inserted) => {
      edited += this.#text.slice(kept_from, this.#offset_of(from, document));
      edited += inserted.sliceString(0, inserted.length, this.#line_ending);
      kept_from = this.#offset_of(to, document);
    });

    this.#text = edited + this.#text.slice(kept_from);
  }

  #offset_of(position: number, document: Text): number {
    return (
      this.#start + position + this.#returns_before(document.lineAt(position).number, document)
    );
  }

  /** How many of the lines above this one end in CR LF, which the document counts as one. */
  #returns_before(line_number: number, document: Text): number {
    const in_whole_file = this.#text.length - this.#start - document.length;
    if (in_whole_file === 0) return 0;
    if (in_whole_file === document.lines - 1) return line_number - 1;

    let returns = 0;
    let offset = this.#start;
    for (const line of document.iterLines(1, line_number)) {
      const has_return = this.#text[offset + line.length] === '\r';
      if (has_return) returns++;
      offset += line.length + (has_return ? 2 : 1);
    }
    return returns;
  }
}
