import { readFile } from 'node:fs/promises';
import catalog from '../../config/catalog.json' with { type: 'json' };
import type { Account } from './account.ts';
import { type Call, Refusal, type Routes, send_json } from './call.ts';
import { completion_encoder, type ModelRequest } from './completions.ts';
import { type AgentRequest, agent_encoder } from './server_agent.ts';
import type { Speaker } from './speaker.ts';
import type { AgentStep, ModelStep } from './steps.ts';

export type Model = Speaker<ModelRequest, ModelStep>;
export type ServerAgent = Speaker<AgentRequest, AgentStep>;

export const screenshot_path = '/api/v1/agent/screenshot.png';
const screenshot_file = new URL('../../icons/icon.png', import.meta.url);

function require_model({ body }: Call): void {
  if (!catalog.models.some(({ id }) => id === body.model)) throw new Refusal(400, 'Нет модели');
}

function read_conversation<Request>(call: Call): Request {
  require_model(call);
  if (!Array.isArray(call.body.messages)) throw new Refusal(400, 'Нет сообщений');
  return call.body as Request;
}

export function model_routes(account: Account, model: Model, agent: ServerAgent): Routes {
  return {
    'GET /api/v1/models': (_call, response) => {
      send_json(response, { data: catalog.models.map(({ id }) => ({ id })) });
    },

    'POST /api/v1/warm': (call, response) => {
      account.require_key(call);
      require_model(call);
      send_json(response, {});
    },

    'POST /api/v1/chat/completions': (call, response) => {
      account.require_key(call);
      const request = read_conversation<ModelRequest>(call);
      return model.answer(request, response, completion_encoder(request));
    },

    'POST /api/v1/agent/stream': (call, response) => {
      account.require_key(call);
      return agent.answer(read_conversation(call), response, agent_encoder);
    },

    [`GET ${screenshot_path}`]: async (call, response) => {
      account.require_key(call);
      const picture = await readFile(screenshot_file);
      response.writeHead(200, { 'content-type': 'image/png' }).end(picture);
    },
  };
}
