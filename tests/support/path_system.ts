import { onTestFinished } from 'vitest';
import { set_path_separators } from '@/base/paths';

const separators = { windows: '\\/', linux: '/' };
export type PathSystem = keyof typeof separators;

/** Splits paths as the host on `system` does, until the test ends. */
export function split_paths_as(system: PathSystem): void {
  set_path_separators(separators[system]);
  onTestFinished(() => set_path_separators(separators.linux));
}
