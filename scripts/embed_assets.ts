// Writes the C++ source of the asset table: every file of the built page, and the window icon.
// Usage: embed_assets.ts PAGE_FOLDER ICON OUTPUT
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { brotliCompress } from 'node:zlib';

const [page_folder, icon, output] = process.argv.slice(2);
if (!page_folder || !icon || !output) throw new Error('usage: PAGE_FOLDER ICON OUTPUT');

async function table_entry(url_path: string, file: string): Promise<string> {
  const stream = await promisify(brotliCompress)(readFileSync(file));
  const escaped = stream.toString('hex').replace(/../g, '\\x$&');
  return `      {${JSON.stringify(url_path)}, {"${escaped}", ${stream.length}}},`;
}

const page_files = readdirSync(page_folder, { recursive: true, encoding: 'utf8' })
  .filter((name) => statSync(join(page_folder, name)).isFile())
  .sort();
const entries = await Promise.all([
  ...page_files.map((name) => table_entry(`/${name}`, join(page_folder, name))),
  table_entry('/icon.png', icon),
]);

writeFileSync(
  output,
  `#include "app/assets.h"

zub::AssetTable zub::embedded_assets() {
  static constexpr AssetEntry entries[] = {
${entries.join('\n')}
  };
  return entries;
}
`,
);
