import { readFileSync } from 'node:fs';
import { read_host_table, type Table } from '@tests/support/command_table';
import ts from 'typescript';
import { expect, test } from 'vitest';

function read_page_table(): Table {
  const text = readFileSync('ui/bridge/commands.ts', 'utf8');
  const file = ts.createSourceFile('commands.ts', text, ts.ScriptTarget.Latest, true);
  const commands = file.statements
    .filter(ts.isInterfaceDeclaration)
    .find((declaration) => declaration.name.text === 'Commands');

  const keys_of = ({ type }: ts.PropertySignature) => {
    const args = type && ts.isTypeReferenceNode(type) ? type.typeArguments?.[0] : undefined;
    if (!args || !ts.isTypeLiteralNode(args)) return [];
    return args.members.map((key) => `${key.name?.getText()}${key.questionToken ? '?' : ''}`);
  };
  const entries = commands?.members.filter(ts.isPropertySignature) ?? [];
  return Object.fromEntries(entries.map((entry) => [entry.name.getText(), keys_of(entry).sort()]));
}

test('the page and the host agree on every command and its arguments', () => {
  expect(read_page_table()).toEqual(read_host_table());
});
