// The steps that a scripted reply is made of. A plain string is one piece of the answer.
import { setTimeout as sleep } from 'node:timers/promises';

export interface Wait {
  kind: 'wait';
  until: () => Promise<unknown>;
}

/** Steps that act on the connection, and so suit the model and the server agent alike. */
export type WireStep = Wait | { kind: 'refuse'; status: number; body: string } | { kind: 'cut' };

export type ModelStep =
  | string
  | { kind: 'think'; text: string }
  | { kind: 'tool'; name: string; arguments: string }
  | { kind: 'error'; message: string };

export type AgentStep = string | { kind: 'event'; event: object };

export type Reply<Step> = Step | WireStep | (Step | WireStep)[];

export function think(text: string): ModelStep {
  return { kind: 'think', text };
}

/** A string is sent as it is, so it can be broken JSON. */
export function call_tool(name: string, args: object | string = {}): ModelStep {
  return { kind: 'tool', name, arguments: typeof args === 'string' ? args : JSON.stringify(args) };
}

/** The service reports an error inside a reply of status 200. */
export function report_error(message: string): ModelStep {
  return { kind: 'error', message };
}

export function agent_event(type: string, members: object = {}): AgentStep {
  return { kind: 'event', event: { type, ...members } };
}

/** Keeps the reply open at this point until `release` is called. */
export function hold(): Wait & { release: () => void } {
  let release = () => {};
  const released = new Promise<void>((resolve) => {
    release = resolve;
  });
  return { kind: 'wait', until: () => released, release };
}

export function pause(ms: number): WireStep {
  return { kind: 'wait', until: () => sleep(ms) };
}

/** An error status in place of a reply; only a wait may come before it. */
export function refuse(status: number, body = ''): WireStep {
  return { kind: 'refuse', status, body };
}

/** Drops the connection in mid-reply. */
export function cut_off(): WireStep {
  return { kind: 'cut' };
}

/** `text` a word at a time. */
export function words(text: string): string[] {
  return text.match(/\s*\S+\s*/g) ?? [];
}

export function paced<Step>(steps: Step[], pace_ms: number): (Step | WireStep)[] {
  return pace_ms > 0 ? steps.flatMap((step) => [step, pause(pace_ms)]) : steps;
}
