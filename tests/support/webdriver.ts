import { once } from 'node:events';
import { type AddressInfo, createServer } from 'node:net';
import type { Desktop } from './desktop';
import { wait_until } from './waiting';

const script_limit_ms = 300_000;

/** A loopback address with a port that was free a moment ago. */
export async function free_address(): Promise<string> {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address() as AddressInfo;
  await once(server.close(), 'close');
  return `127.0.0.1:${port}`;
}

async function request<T>(method: string, url: string, body?: object): Promise<T> {
  const response = await fetch(url, { method, body: body && JSON.stringify(body) });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver: ${value.error}: ${value.message}`);
  return value;
}

/** A session of the W3C WebDriver protocol. Paths are relative to the session. */
export class WebDriver {
  private constructor(private readonly session_url: string) {}

  /** Attaches to a running program whose inspector server listens at `target`. */
  static async attach(desktop: Desktop, target: string): Promise<WebDriver> {
    const server = new URL(`http://${await free_address()}`);
    desktop.spawn('WebKitWebDriver', [`--port=${server.port}`, `--target=${target}`]);

    const alwaysMatch = {
      unhandledPromptBehavior: 'ignore',
      timeouts: { script: script_limit_ms },
    };
    const { sessionId } = await wait_until('a WebDriver session', () =>
      request<{ sessionId: string }>('POST', `${server}session`, { capabilities: { alwaysMatch } }),
    );
    return new WebDriver(`${server}session/${sessionId}`);
  }

  get<T>(path: string): Promise<T> {
    return request('GET', `${this.session_url}/${path}`);
  }

  post<T>(path: string, body: object = {}): Promise<T> {
    return request('POST', `${this.session_url}/${path}`, body);
  }
}
