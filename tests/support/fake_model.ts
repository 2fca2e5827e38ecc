import type { ChatTurnResult, CompleteReq, ToolCall } from '@/bridge/chat_records';
import { type FakeHost, install_fake_host } from './fake_host';

/** A text, some tool calls, or a function that decides: it may wait, stream or fail. */
export type ModelReply = string | ToolCall[] | ((call: ModelCall) => Promise<string | ToolCall[]>);

export interface ModelCall {
  req: CompleteReq;
  /** Sends a piece of the answer ahead of the reply. */
  stream(text: string): Promise<void>;
}

export function tool_call(name: string, args: object | string = {}): ToolCall {
  const text = typeof args === 'string' ? args : JSON.stringify(args);
  return { id: `call-${name}`, type: 'function', function: { name, arguments: text } };
}

/** A reply that stays open until the test gives it. */
export function held_reply() {
  let give = (_text: string) => {};
  const given = new Promise<string>((resolve) => {
    give = resolve;
  });
  return { reply: () => given, give };
}

/** Answers the host's three model commands with `replies` in turn. The last one repeats. */
export function script_model(host: FakeHost, ...replies: ModelReply[]) {
  const requests: CompleteReq[] = [];

  async function answer({ req }: { req: CompleteReq & { stream_id?: string } }) {
    const reply = replies[requests.length] ?? replies.at(-1) ?? '';
    requests.push(req);

    const stream = (text: string) => host.emit(`chat-${req.stream_id}`, text);
    const said = typeof reply === 'function' ? await reply({ req, stream }) : reply;
    const result: ChatTurnResult = { content: '', tool_calls: [], zub_model: req.model };
    if (typeof said !== 'string') return { ...result, tool_calls: said };

    await stream(said);
    return { ...result, content: said };
  }

  host.answer({
    chat_turn: answer,
    chat_complete: answer,
    chat_stream: async (args) => (await answer(args)).zub_model,
  });

  return {
    requests,

    /** What the tools answered, as the newest request tells it. */
    tool_results() {
      const messages = requests.at(-1)?.messages ?? [];
      return messages.filter(({ role }) => role === 'tool').map(({ content }) => content);
    },
  };
}

/** A host with a scripted model, a history, and `files` by their absolute paths. */
export function install_chat_host(files: Record<string, string>, ...replies: ModelReply[]) {
  const disk = new Map(Object.entries(files));
  const host = install_fake_host({
    read_file: ({ path }) => disk.get(path) ?? Promise.reject('No such file (os error 2)'),
    write_file({ path, content }) {
      disk.set(path, content);
      return null;
    },
    fs_delete({ path }) {
      disk.delete(path);
      return null;
    },
    history_add: () => null,
    history_clear: () => null,
    history_load: ({ workspace }) => stored_in(workspace),
  });

  function stored_in(workspace: string) {
    const added = host.calls('history_add').filter((call) => call.workspace === workspace);
    return added.map(({ msg }) => msg);
  }

  return { host, disk, stored_in, ...script_model(host, ...replies) };
}
