import { Button } from '@/kit/Button';
import { use_request } from '@/kit/use_request';
import type { McpServerEntry } from '@/state/settings';
import {
  disconnect_mcp_server,
  type McpConnection,
  McpConnectionStore,
  run_mcp_tool,
} from '@/tools/mcp';
import { Note, Outcome } from '@/workbench/settings/blocks/notes';
import { command_line_of, confirm_and_connect, remove_server } from './mcp_servers';
import { StatusDot } from './StatusDot';

/** A tool of the file-system server that takes no arguments and changes nothing. */
const test_tool = 'list_allowed_directories';

function ToolList({ connection: { server, tools } }: { connection: McpConnection }) {
  return (
    <>
      <Note>
        {server} · инструментов: {tools.length}
      </Note>
      <ul className="flex flex-wrap gap-1">
        {tools.map(({ name, description }) => (
          <li
            key={name}
            title={description}
            className="break-all rounded border border-line2 px-1.5 py-0.5 font-mono text-[11px]"
          >
            {name}
          </li>
        ))}
      </ul>
    </>
  );
}

function ToolTest({ output, onRun }: { output: string | null; onRun(): void }) {
  return (
    <>
      <Button onClick={onRun} className="self-start">
        Тест: {test_tool}
      </Button>
      {output && (
        <pre className="whitespace-pre-wrap break-words font-mono text-[11px] text-fg/80">
          {output}
        </pre>
      )}
    </>
  );
}

export function McpServerBlock({ server }: { server: McpServerEntry }) {
  const connection = McpConnectionStore((store) => store.conns.get(server.id));
  const test = use_request<string>();

  const state = connection?.state ?? 'off';
  const is_connected = connection?.state === 'connected';
  const command_line = command_line_of(server);

  return (
    <div className="flex flex-col gap-2.5 py-4">
      <div className="flex items-center gap-2">
        <StatusDot state={state} />
        <span className="truncate">{server.name}</span>
        <span
          title={command_line}
          className="min-w-0 flex-1 truncate font-mono text-[11px] text-mute"
        >
          {command_line}
        </span>

        {is_connected ? (
          <Button onClick={() => disconnect_mcp_server(server.id)}>Отключить</Button>
        ) : (
          <Button disabled={state === 'connecting'} onClick={() => confirm_and_connect(server)}>
            Подключить
          </Button>
        )}
        <Button onClick={() => remove_server(server.id)}>Удалить</Button>
      </div>

      <Outcome error={connection?.error} />
      {is_connected && <ToolList connection={connection} />}
      {is_connected && connection.tools.some((tool) => tool.name === test_tool) && (
        <ToolTest
          output={test.error === null ? test.value : `error: ${test.error}`}
          onRun={() => test.track(run_mcp_tool(server.id, test_tool))}
        />
      )}
    </div>
  );
}
