import { spawnSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import type { Desktop } from '@tests/support/desktop';
import type { Page } from '@tests/support/page';
import { start_program } from '@tests/support/program';
import { type Benchmark, compare, elapsed_ms, type Figure } from './figure';

const least_files = 10_000;
const least_bytes = 150_000_000;
const rounds = 15;

const absent_queries = { Latin: 'missing_keyword', Cyrillic: 'пропавшее слово' };

function is_large_enough(root: string): boolean {
  const sizes = readdirSync(root, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((file) => statSync(join(file.parentPath, file.name)).size);
  return sizes.length >= least_files && sizes.reduce((sum, size) => sum + size) >= least_bytes;
}

/** A repository of as many copies of the system's headers as it takes. */
async function make_tree(desktop: Desktop): Promise<string> {
  const root = join(desktop.home, 'tree');
  await desktop.run('git', 'init', root);
  desktop.write_file('tree/.gitignore', '*.o\n*.log\n/build/\nnode_modules\n**/cache/**\n');
  for (let copy = 1; !is_large_enough(root); copy++) {
    await desktop.run('cp', '-r', '/usr/include', join(root, `copy-${copy}`));
  }
  return root;
}

function search_ms(page: Page, args: { root: string; query: string }): Promise<number> {
  return page.evaluate(async (sent) => {
    const start = performance.now();
    const hits = await window.zubHost?.invoke('search', sent);
    if (JSON.stringify(hits) !== '[]') throw new Error('the query was found');
    return performance.now() - start;
  }, args);
}

function ripgrep_ms(desktop: Desktop, root: string, query: string): Promise<number> {
  const found_nothing = 1;
  return elapsed_ms(async () => {
    const { status } = spawnSync('rg', ['-iF', query, root], { env: desktop.env, stdio: 'ignore' });
    if (status !== found_nothing) throw new Error(`rg exited with ${status}`);
  });
}

const benchmark: Benchmark = async (desktop) => {
  const root = await make_tree(desktop);
  const { page } = await start_program(desktop);
  await page.invoke('set_workspace', { path: root });

  const figures: Figure[] = [];
  for (const [script, query] of Object.entries(absent_queries)) {
    const sides = await compare(
      () => search_ms(page, { root, query }),
      () => ripgrep_ms(desktop, root, query),
      rounds,
    );
    const what = `search, no hit, ${script}`;
    figures.push({ what, against: 'rg -iF', unit: 'ms', target: 1.5, ...sides });
  }
  return figures;
};

export default benchmark;
