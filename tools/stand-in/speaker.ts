import type { ServerResponse } from 'node:http';
import type { Reply, WireStep } from './steps.ts';

/** Puts steps into one wire format. Each method gives the text to send, which may be empty. */
export interface Encoder<Step> {
  content_type: string;
  encode(step: Step): string;
  finish(): string;
}

export interface Exchange<Request> {
  request: Request;
  /** "abandoned" means that the client closed the connection before the reply had ended. */
  state: 'open' | 'answered' | 'abandoned';
}

function is_wire_step(step: string | { kind: string }): step is WireStep {
  return typeof step !== 'string' && ['wait', 'refuse', 'cut'].includes(step.kind);
}

/** The model or the server agent: says what it was told to, and remembers what it was asked. */
export class Speaker<Request, Step extends string | { kind: string }> {
  readonly exchanges: Exchange<Request>[] = [];
  private readonly scripted: Reply<Step>[] = [];

  constructor(private improvise: (request: Request) => Reply<Step>) {}

  get requests(): Request[] {
    return this.exchanges.map(({ request }) => request);
  }

  /** Queues one reply for each of the next requests. */
  script(...replies: Reply<Step>[]): void {
    this.scripted.push(...replies);
  }

  /** Decides the reply whenever none is queued; for requests that come in no fixed order. */
  answer_with(improvise: (request: Request) => Reply<Step>): void {
    this.improvise = improvise;
  }

  async answer(request: Request, response: ServerResponse, encoder: Encoder<Step>): Promise<void> {
    const exchange: Exchange<Request> = { request, state: 'open' };
    this.exchanges.push(exchange);
    response.on('close', () => {
      if (exchange.state === 'open') exchange.state = 'abandoned';
    });

    const reply = this.scripted.shift() ?? this.improvise(request);
    response.setHeader('content-type', encoder.content_type);
    await this.play(Array.isArray(reply) ? reply : [reply], response, encoder);
    if (exchange.state === 'open') exchange.state = 'answered';
  }

  private async play(steps: (Step | WireStep)[], response: ServerResponse, encoder: Encoder<Step>) {
    for (const step of steps) {
      if (response.destroyed) return;

      if (!is_wire_step(step)) {
        const text = encoder.encode(step);
        if (text) response.write(text);
      } else if (step.kind === 'wait') {
        await step.until();
      } else if (step.kind === 'refuse') {
        response.writeHead(step.status).end(step.body);
        return;
      } else {
        // Only once everything before the cut has left.
        response.write('', () => response.socket?.end());
        return;
      }
    }
    response.end(encoder.finish());
  }
}
