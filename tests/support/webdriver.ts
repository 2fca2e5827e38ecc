import type { Desktop } from './desktop';
import { reserve_address } from './ports';
import { patience_ms, wait_until } from './waiting';

/** A driver that waits for a program that is not there, or for one that hangs, would never answer. */
async function request<T>(method: string, url: string, body?: object): Promise<T> {
  try {
    const signal = AbortSignal.timeout(patience_ms);
    const response = await fetch(url, { method, body: body && JSON.stringify(body), signal });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver: ${value.error}: ${value.message}`);
    return value;
  } catch (error) {
    if ((error as Error).name !== 'TimeoutError') throw error;
    throw new Error(`WebDriver: no answer to ${method} ${url} in ${patience_ms / 1000} s`);
  }
}

/** A session of the W3C WebDriver protocol. Paths are relative to the session. */
export class WebDriver {
  private constructor(private readonly session_url: string) {}

  /** Attaches to a running program whose inspector server listens at `target`. */
  static async attach(desktop: Desktop, target: string): Promise<WebDriver> {
    const { address, release } = await reserve_address();
    const server = new URL(`http://${address}`);
    const driver = desktop.spawn('WebKitWebDriver', [
      `--port=${server.port}`,
      `--target=${target}`,
    ]);
    driver.once('exit', release);

    const alwaysMatch = {
      unhandledPromptBehavior: 'ignore',
      timeouts: { script: patience_ms },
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
