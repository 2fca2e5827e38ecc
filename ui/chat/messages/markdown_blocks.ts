import { fromMarkdown } from 'mdast-util-from-markdown';
import { leading_fence } from './code_fence';

/** The start of a growing Markdown text, cut into pieces that no later text can change. */
export interface FinishedBlocks {
  blocks: string[];
  /** All of `blocks`, joined. */
  text: string;
  /** The pieces do not quite add up to the whole, which is better drawn anew once it is complete. */
  is_approximate: boolean;
}

interface Cut {
  at: number;
  is_approximate: boolean;
}

export const no_blocks: FinishedBlocks = { blocks: [], text: '', is_approximate: false };

/** A longer list is cut between its items, or every frame would parse all of it again. */
const max_open_list_length = 2000;

/** Defines a link that other blocks may refer to. */
const link_definition = /^[ >]*\[[^\]\n]+\]:/m;

/** Where the finished part of some whole lines ends. */
function find_cut(lines: string): Cut {
  const fence = leading_fence(lines);
  if (fence?.length === lines.length) {
    return { at: fence.is_closed ? fence.length : 0, is_approximate: false };
  }

  const last_block = fromMarkdown(lines).children.at(-1);
  const is_long_list = last_block?.type === 'list' && lines.length > max_open_list_length;
  const still_open = is_long_list ? last_block.children.at(-1) : last_block;

  const offset = still_open?.position?.start.offset ?? 0;
  return { at: lines.lastIndexOf('\n', offset) + 1, is_approximate: is_long_list };
}

/** Carries on from `known`, and so reads only the text that was not finished then. */
export function finish_blocks(known: FinishedBlocks, text: string): FinishedBlocks {
  if (!text.startsWith(known.text)) return finish_blocks(no_blocks, text);

  // A line that is still being written may yet turn out to belong to the block before it.
  const lines = text.slice(known.text.length, text.lastIndexOf('\n') + 1);
  const cut = find_cut(lines);
  if (cut.at === 0) return known;

  return {
    blocks: [...known.blocks, lines.slice(0, cut.at)],
    text: text.slice(0, known.text.length + cut.at),
    is_approximate: known.is_approximate || cut.is_approximate,
  };
}

/** The pieces to draw: the finished blocks, then the rest. */
export function pieces_of(known: FinishedBlocks, text: string, is_complete: boolean): string[] {
  const needs_whole = is_complete && (known.is_approximate || link_definition.test(text));
  if (needs_whole || !text.startsWith(known.text)) return [text];

  return [...known.blocks, text.slice(known.text.length)];
}
