import { type SyntheticEvent, useState } from 'react';
import { Button } from '@/kit/Button';
import { TextField } from '@/kit/TextField';
import { SettingsStore } from '@/state/settings_store';
import { Note, Outcome } from '@/workbench/settings/blocks/notes';
import { McpServerBlock } from './McpServerBlock';
import { add_server } from './mcp_servers';

const sample_command = 'npx -y @modelcontextprotocol/server-filesystem "/home/me/My Project"';

function NewServerForm() {
  const [name, set_name] = useState('');
  const [command_line, set_command_line] = useState('');
  const [error, set_error] = useState<string | null>(null);

  function submit(event: SyntheticEvent) {
    event.preventDefault();

    const refusal = add_server(name, command_line);
    set_error(refusal);
    if (refusal) return;

    set_name('');
    set_command_line('');
  }

  return (
    <form onSubmit={submit} className="py-4">
      <div className="flex gap-2">
        <TextField
          label="Имя MCP-сервера"
          placeholder="Имя (fs)"
          value={name}
          onChange={(event) => set_name(event.target.value)}
          className="w-32"
        />
        <TextField
          mono
          label="Команда MCP-сервера"
          placeholder={sample_command}
          value={command_line}
          onChange={(event) => set_command_line(event.target.value)}
          className="flex-1 text-ellipsis"
        />
        <Button type="submit">Добавить</Button>
      </div>
      <Outcome error={error} className="mt-2.5" />
    </form>
  );
}

export function McpServersSettings() {
  const servers = SettingsStore((state) => state.mcpServers);

  return (
    <>
      <Note className="py-4">
        Model Context Protocol: серверы запускаются локально по stdio (без shell). Инструменты
        становятся доступны Zub Agent; каждый вызов требует подтверждения.
      </Note>

      {servers.length === 0 && <Note className="py-4">Серверов нет</Note>}
      {servers.map((server) => (
        <McpServerBlock key={server.id} server={server} />
      ))}
      <NewServerForm />
    </>
  );
}
