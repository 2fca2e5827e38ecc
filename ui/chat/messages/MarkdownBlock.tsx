import { memo, type ReactNode } from 'react';
import render_markdown, { type Components } from 'react-markdown';
import { is_web_address } from '@/chat/history/sources';
import { leading_fence } from './code_fence';

const runs_of_lines = /(?:[^\n]*\n){1,40}|[^\n]+/g;

interface LinkProps {
  href?: string;
  title?: string;
  children?: ReactNode;
}

/** Opens outside the program. Anything but a web address is plain text. */
function Link({ href = '', title, children }: LinkProps) {
  if (!is_web_address(href)) return children;

  return (
    <a href={href} title={title ?? href} target="_blank" rel="noreferrer">
      {children}
    </a>
  );
}

const components: Components = {
  a: Link,

  // Loading a picture would send its address, and whatever a misled model put in it, unasked.
  img: ({ src, alt }) => <Link href={src}>{alt || src}</Link>,
};

/** In runs of lines, so that a long listing lays out only its end again as it grows. */
function Listing({ code }: { code: string }) {
  return (
    <pre>
      <code>
        {code.match(runs_of_lines)?.map((run, index) => (
          <span key={index} className="block">
            {run}
          </span>
        ))}
      </code>
    </pre>
  );
}

/** CommonMark. HTML in it is shown as text, and never becomes part of the page. */
export const MarkdownBlock = memo(function MarkdownBlock({ source }: { source: string }) {
  const fence = leading_fence(source);
  if (fence?.length === source.length) return <Listing code={fence.code} />;

  try {
    return render_markdown({ children: source, components });
  } catch {
    // Thousands of nested quotes overflow the stack, and a stored reply would do so at every start.
    return <p className="whitespace-pre-wrap">{source}</p>;
  }
});
