import { random_id } from '@/base/random_id';
import { host_channel } from './channel';
import type { Commands } from './commands';

export { has_host_bridge } from './channel';

type Arguments<Name extends keyof Commands> = Commands[Name]['args'] extends undefined
  ? []
  : [args: Commands[Name]['args']];

/** Runs a host command. A failure rejects with the host's error text, a plain string. */
export function host_invoke<Name extends keyof Commands>(
  name: Name,
  ...[args]: Arguments<Name>
): Promise<Commands[Name]['result']> {
  return host_channel().invoke(name, args ?? {}) as Promise<Commands[Name]['result']>;
}

export type Invoker = typeof host_invoke;

const stream_id_length = 10;

/** Names the events of one streamed call, such as `chat-<id>`. */
export function new_stream_id(): string {
  return random_id(stream_id_length);
}

export interface DroppedFile {
  name: string;
  type: string;
  base64: string;
}

/** The host's events, each with its payload. */
export interface HostEvents {
  /** A piece of the answer or, with "-think" after the id, of the reasoning. */
  [chat: `chat-${string}`]: string;
  /** One event of the server agent, as JSON text. */
  [agent: `agent-${string}`]: string;
  /** Terminal output. The host reads on only as fast as the handler's promises settle. */
  [terminal: `pty-${number}`]: string;
  'files-dropped': { x: number; y: number; files: DroppedFile[] };
  'window-focus-changed': boolean;
  'zub-close-requested': null;
}

/**
 * Listens from this moment on, until the returned function is called.
 * Events and replies arrive in one order, so every event of a call precedes its reply.
 */
export function host_listen<Name extends keyof HostEvents>(
  name: Name,
  handler: (payload: HostEvents[Name]) => unknown,
): () => void {
  return host_channel().listen(name, (payload) => handler(payload as HostEvents[Name]));
}
