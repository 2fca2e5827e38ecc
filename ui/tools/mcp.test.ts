import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { split_command_line } from './command_line';
import {
  connect_mcp_server,
  disconnect_mcp_server,
  find_mcp_tool,
  McpConnectionStore,
  mcp_model_tools,
} from './mcp';

const server = { id: 'files', command: 'server', args: [] };
const long_name = `read.a file${'x'.repeat(70)}`;
const conns = () => McpConnectionStore.getState().conns;

function install_server() {
  return install_fake_host({
    mcp_connect: () => ({ serverInfo: { name: 'fs', version: '1.0' } }),
    mcp_list_tools: () => [{ name: long_name }, { description: 'nameless' }, null],
  });
}

test.each([
  [` run "a b" 'c "d' "" `, ['run', 'a b', 'c "d', '']],
  [`--dir="C:\\my dir"/x 'open end`, ['--dir=C:\\my dir/x', 'open end']],
])('splits %s', (line, words) => expect(split_command_line(line)).toEqual(words));

test('offers tools under names that a model may use, and finds them again', async () => {
  install_server();
  await connect_mcp_server(server);

  const name = 'mcp__files__read_a_file'.padEnd(64, 'x');
  expect(conns().get('files')).toMatchObject({ state: 'connected', server: 'fs 1.0' });
  expect(mcp_model_tools()).toMatchObject([{ function: { name, parameters: { type: 'object' } } }]);
  expect(find_mcp_tool(name, conns())).toEqual({ server_id: 'files', tool_name: long_name });
});

test('offers the servers in the order they were added, a character of a name for a character', async () => {
  install_fake_host({
    mcp_connect: () => ({}),
    mcp_list_tools: () => [{ name: 'wave 👋' }],
  });
  for (const id of ['2', '1', 'b', '0']) await connect_mcp_server({ ...server, id });

  const names = mcp_model_tools().map((tool) => tool.function.name);
  expect(names).toEqual(['2', '1', 'b', '0'].map((id) => `mcp__${id}__wave__`));
});

test('keeps the text of a failure', async () => {
  install_server().answer({ mcp_list_tools: fails('no response') });
  await connect_mcp_server(server);

  expect(conns().get('files')).toEqual({ state: 'error', tools: [], error: 'no response' });
});

test('stops a server that was removed while it was starting', async () => {
  const host = install_server();
  host.answer({ mcp_connect: () => disconnect_mcp_server(server.id) });
  await connect_mcp_server(server);

  expect(conns()).toEqual(new Map());
  expect(host.calls('mcp_disconnect')).toHaveLength(2);
});
