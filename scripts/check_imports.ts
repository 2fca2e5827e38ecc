// Holds the host's includes to the floors that CMakeLists.txt declares, and keeps the system's
// headers inside the platform layer. The page's floors are kept by its linter.
import { readdirSync, readFileSync } from 'node:fs';

const system_folder = 'src/platform/linux/';

/** The C++ standard library, and the libraries that are the same on every system. */
const portable_header =
  /^([a-z_]+|sqlite3\.h|(brotli|curl|fmt|gmock|gtest|nlohmann|openssl|re2|tl|unicode)\/.+)$/;

/** For each module, those that it may include: itself and all that it stands on. */
function read_floors(): Map<string, Set<string>> {
  const floors = new Map<string, Set<string>>();
  const declarations = readFileSync('CMakeLists.txt', 'utf8').matchAll(
    /^zub_module\((\w+)(?:\s+USES([a-z_\s]+))?/gm,
  );
  for (const [, name = '', uses = ''] of declarations) {
    const below = (uses.match(/\w+/g) ?? []).flatMap((used) => {
      const reach = floors.get(used);
      if (!reach) throw new Error(`CMakeLists.txt: ${name} uses ${used}, which is not below it`);
      return [...reach];
    });
    floors.set(name, new Set([name, ...below]));
  }
  return floors;
}

function check_own_include(file: string, header: string, allowed: Set<string>): string | null {
  const [folder = ''] = header.split('/');
  if (folder === 'generated') return null;
  if (folder === 'support') return file.endsWith('_test.cpp') ? null : 'is for tests only';
  if (!allowed.has(folder)) return 'is not below this module';
  if (`src/${header}`.startsWith(system_folder) && !file.startsWith(system_folder)) {
    return 'is private to the platform layer';
  }
  return null;
}

function check_outside_include(file: string, header: string): string | null {
  const is_allowed = file.startsWith(system_folder) || portable_header.test(header);
  return is_allowed ? null : `may be included only under ${system_folder}`;
}

function check_file(file: string, floors: Map<string, Set<string>>): string[] {
  const module = file === 'src/main.cpp' ? 'app' : (file.split('/')[1] ?? '');
  const allowed = floors.get(module);
  if (!allowed) return [`${file}: CMakeLists.txt declares no module ${module}`];

  const includes = [...readFileSync(file, 'utf8').matchAll(/^#include ([<"])(.+)[>"]/gm)];
  return includes.flatMap(([, quote, header = '']) => {
    const fault =
      quote === '"'
        ? check_own_include(file, header, allowed)
        : check_outside_include(file, header);
    return fault ? [`${file}: ${header} ${fault}`] : [];
  });
}

const floors = read_floors();
const faults = readdirSync('src', { recursive: true, encoding: 'utf8' })
  .filter((name) => /\.(h|cpp)$/.test(name))
  .flatMap((name) => check_file(`src/${name}`, floors));

for (const fault of faults) console.error(fault);
process.exitCode = faults.length > 0 ? 1 : 0;
