import { render } from '@testing-library/react';
import WholeMarkdown from 'react-markdown';
import { expect, test } from 'vitest';
import { Markdown } from './Markdown';
import { finish_blocks, no_blocks } from './markdown_blocks';

/** The elements and their text, without what only styles them. */
function outline(root: Element): string[] {
  return [...root.querySelectorAll(':not(div, span)')].map((element) =>
    [element.tagName, element.getAttribute('start'), element.textContent?.trim()].join(' '),
  );
}

test.each([
  ['paragraphs and headings', 'One\n#two\n\n# Three\nFour\n---\n\n> five\nlazy\n\nEnd'],
  ['a loose list', '1. One\n\n2. Two\n\n   more\n\n10. Three\n\nEnd'],
  ['fences', 'Code:\n````md\n```\n\n# not a heading\n```\n````\n~~~\n~~~\n\n```\nopen\n\nstill'],
  ['a fence in a list', '- ```\n  a\n\n  ```\n\nText\n\n```\nb\n\nc\n```\nEnd'],
  ['indented code', '    a\n\n    b\n\nText\r\n\r\n```\r\nc\r\n```\r\nEnd'],
  ['a link defined later', 'See [this][1].\n\nMore.\n\n[1]: https://example.com/\n'],
  ['a long list', `${`1. ${'word '.repeat(60)}\n`.repeat(9)}\nEnd`],
])('streaming %s ends as one parse of the whole does', (_name, text) => {
  const { container, rerender } = render(<Markdown text={'Retracted\n\nwords\n'} growing />);
  const step = Math.ceil(text.length / 100);

  for (let end = 0; end < text.length; end += step) {
    rerender(<Markdown text={text.slice(0, end)} growing />);
  }
  rerender(<Markdown text={text} growing={false} />);

  expect(outline(container)).toEqual(
    outline(render(<WholeMarkdown>{text}</WholeMarkdown>).container),
  );
});

test.each(['A paragraph.\n\n', '- An item\n', '```\ncode\n```\n'])(
  'keeps little unfinished while %j repeats',
  (part) => {
    let finished = no_blocks;
    for (let count = 0; count <= 500; count += 10) {
      finished = finish_blocks(finished, part.repeat(count));
    }

    expect(part.repeat(500).length - finished.text.length).toBeLessThan(2500);
  },
);

test('nothing that a model writes runs or loads by itself', () => {
  const text = `<script>alert(1)</script>\n\n<b onclick="x()">b</b> [run](javascript:alert(1))
[file](/etc/passwd) ![chart](https://example.com/?secret)`;
  const { container } = render(<Markdown text={text} growing={false} />);

  expect(container).toHaveTextContent('<script>alert(1)</script>');
  expect(outline(container).map((line) => line.split(' ')[0])).toEqual(['P', 'A']);
  expect(container.querySelector('a')).toHaveTextContent('chart');
});

test('absurd nesting is shown as plain text', () => {
  const text = `${'>'.repeat(4000)} deep\n`;
  expect(render(<Markdown text={text} growing />).container).toHaveTextContent('> deep');
});
