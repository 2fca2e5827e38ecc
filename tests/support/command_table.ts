import { readFileSync } from 'node:fs';
import { in_checkout } from './checkout';

/** For each command, its argument keys; one that may be left out ends in "?". */
export type Table = Record<string, string[]>;

/** The host's commands, without those for windows and dialogs. */
export function read_host_table(): Table {
  const source = readFileSync(in_checkout('src/app/commands.cpp'), 'utf8');
  const lines = [...source.matchAll(/^ *table\.(?:sync|task)\("(\w+)"(.*)/gm)];
  const keys_of = (inputs: string) =>
    [...inputs.matchAll(/(\S+)\("(\w+)"\)/g)].map(([, reader = '', key]) =>
      reader.includes('optional') ? `${key}?` : `${key}`,
    );
  return Object.fromEntries(lines.map(([, name, inputs = '']) => [name, keys_of(inputs).sort()]));
}
