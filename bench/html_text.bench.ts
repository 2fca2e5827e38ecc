import { in_checkout } from '@tests/support/checkout';
import { type Benchmark, compare, type Figure } from './figure';

const megabyte = 1_000_000;
const rounds = 9;

const article = `<div class="post"><h2>Заголовок</h2><!-- note --><script>let a = 1 < 2;</script>
  <p>Some <a href="/x?a=1&amp;b=2">linked</a> text &#8212; и ещё&nbsp;немного.<br></p>
  <ul><li>one</li><li>two</li></ul></div>\n`;

/** Each page is one of these, over and over. */
const pieces = { ordinary: article, '<script': '<script ', '<!--': '<!--', '<': '<' };

const benchmark: Benchmark = async (desktop) => {
  function timer(piece: string, megabytes: number): () => Promise<number> {
    const page = piece.repeat(Math.ceil((megabytes * megabyte) / Buffer.byteLength(piece)));
    const file = desktop.write_file(`${megabytes}.html`, page);
    return async () => Number(await desktop.run(in_checkout('build/bench/html_text'), file));
  }

  const figures: Figure[] = [];
  for (const [kind, piece] of Object.entries(pieces)) {
    const sides = await compare(timer(piece, 10), timer(piece, 1), rounds);
    const what = `HTML to text, 10 MB, ${kind}`;
    figures.push({ what, against: '1 MB', unit: 'ms', target: 12, ...sides });
  }
  return figures;
};

export default benchmark;
