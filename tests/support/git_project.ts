import { join } from 'node:path';
import type { Desktop } from './desktop';

/** A real repository in the home folder with these files committed. Gives its absolute path. */
export async function create_git_project(
  desktop: Desktop,
  name: string,
  files: Record<string, string | Buffer>,
): Promise<string> {
  for (const [path, content] of Object.entries(files))
    desktop.write_file(join(name, path), content);

  const author = ['-c', 'user.name=Test', '-c', 'user.email=test@zub.example'];
  await desktop.run('git', 'init', '--quiet', name);
  await desktop.run('git', '-C', name, 'add', '.');
  await desktop.run('git', '-C', name, ...author, 'commit', '--quiet', '-m', 'Start');
  return join(desktop.home, name);
}
