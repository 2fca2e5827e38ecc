import { once } from 'node:events';
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { Account } from './account.ts';
import { account_routes } from './account_routes.ts';
import { browser_routes } from './browser_routes.ts';
import { type Call, Refusal, type Routes, read_call, send_json } from './call.ts';
import { demo_reply } from './demo_model.ts';
import { type Model, model_routes, type ServerAgent, screenshot_path } from './model_routes.ts';
import { demo_run } from './server_agent.ts';
import { base_path, default_settings, type Settings } from './settings.ts';
import { Speaker } from './speaker.ts';
import { paced } from './steps.ts';

export interface StandIn {
  /** The service's base address. */
  url: string;
  screenshot_url: string;
  settings: Settings;
  account: Account;
  model: Model;
  agent: ServerAgent;
  /** Every request so far. */
  calls: Call[];
  /** By method and path. A test may replace one. */
  routes: Routes;
  close(): Promise<void>;
}

async function serve(
  { calls, routes }: StandIn,
  request: IncomingMessage,
  response: ServerResponse,
): Promise<void> {
  try {
    const call = await read_call(request);
    calls.push(call);

    const handler = routes[call.route];
    if (!handler) throw new Refusal(404, 'Не найдено');
    await handler(call, response);
  } catch (error) {
    const refusal = error instanceof Refusal ? error : new Refusal(500, String(error));
    if (response.headersSent) response.destroy();
    else send_json(response, { error: refusal.message }, refusal.status);
  }
}

/** Starts a local Zub service on the loopback address. */
export async function start_stand_in(changes: Partial<Settings> = {}): Promise<StandIn> {
  const settings = { ...default_settings, ...changes };
  const server = createServer();
  await once(server.listen(settings.port, '127.0.0.1'), 'listening');

  const { port } = server.address() as AddressInfo;
  const url = `http://127.0.0.1:${port}${base_path}`;
  const screenshot_url = url + screenshot_path;

  const { pace_ms } = settings;
  const account = new Account(settings);
  const model: Model = new Speaker((request) => paced(demo_reply(request), pace_ms));
  const agent: ServerAgent = new Speaker((run) => paced(demo_run(run, screenshot_url), pace_ms));
  const routes = {
    ...account_routes(account),
    ...browser_routes(account),
    ...model_routes(account, model, agent),
  };

  const close = async () => {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  };

  const stand_in = {
    url,
    screenshot_url,
    settings,
    account,
    model,
    agent,
    calls: [],
    routes,
    close,
  };
  server.on('request', (request, response) => serve(stand_in, request, response));
  return stand_in;
}
