import { memo, useRef } from 'react';
import { MarkdownBlock } from './MarkdownBlock';
import { finish_blocks, no_blocks, pieces_of } from './markdown_blocks';

interface Props {
  text: string;
  /** More text may follow. */
  growing: boolean;
}

/** A text that grows is drawn block by block, so that a finished block is never parsed again. */
export const Markdown = memo(function Markdown({ text, growing }: Props) {
  const finished = useRef(no_blocks);
  if (growing) finished.current = finish_blocks(finished.current, text);

  return (
    <div className="prose-chat break-words">
      {pieces_of(finished.current, text, !growing).map((source, index) => (
        <MarkdownBlock key={index} source={source} />
      ))}
    </div>
  );
});
