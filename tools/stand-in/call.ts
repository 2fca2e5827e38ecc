import type { IncomingHttpHeaders, IncomingMessage, ServerResponse } from 'node:http';
import { text } from 'node:stream/consumers';
import { base_path } from './settings.ts';

/** One request, read whole. */
export interface Call {
  /** The method and the path below the base address: "POST /api/auth/login". */
  route: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  /** The members of a JSON or form body. */
  body: Record<string, unknown>;
}

export type Handler = (call: Call, response: ServerResponse) => void | Promise<void>;
export type Routes = Record<string, Handler>;

/** Thrown by a handler to answer with an error status. */
export class Refusal extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

function parse_body(body: string, content_type = ''): Record<string, unknown> {
  if (!content_type.startsWith('application/json')) {
    return Object.fromEntries(new URLSearchParams(body));
  }
  try {
    return { ...JSON.parse(body) };
  } catch {
    throw new Refusal(400, 'Тело запроса — не JSON');
  }
}

export async function read_call(request: IncomingMessage): Promise<Call> {
  const url = new URL(request.url ?? '', 'http://127.0.0.1');
  if (!url.pathname.startsWith(`${base_path}/`)) throw new Refusal(404, 'Не найдено');

  return {
    route: `${request.method} ${url.pathname.slice(base_path.length)}`,
    query: url.searchParams,
    headers: request.headers,
    body: parse_body(await text(request), request.headers['content-type']),
  };
}

export function send_json(response: ServerResponse, value: unknown, status = 200): void {
  response.writeHead(status, { 'content-type': 'application/json' }).end(JSON.stringify(value));
}
