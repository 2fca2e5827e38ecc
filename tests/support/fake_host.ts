import type { Commands } from '@/bridge/commands';
import type { HostEvents } from '@/bridge/host';

interface Operations extends Commands {
  'dialog.ask': { args: { title: string; message: string }; result: boolean };
  'dialog.pick_folder': { args: undefined; result: string | null };
  [window: `window.${string}`]: { args: { label?: string }; result: boolean | null };
}

type Answer<Name extends keyof Operations> = (
  args: Operations[Name]['args'],
) => Operations[Name]['result'] | Promise<Operations[Name]['result']>;

export type Answers = { [Name in keyof Operations]?: Answer<Name> };

type Listener = (payload: unknown) => unknown;

/** An answer that fails the way the host does, with a bare text. */
export const fails = (text: string) => () => Promise.reject(text);

/**
 * Puts a host on the window until the test ends. It keeps a key-value store and accepts window
 * operations; any other command is unknown to it unless `answers` has it.
 */
export function install_fake_host(answers: Answers = {}) {
  const kv = new Map<string, string>();
  const log: { name: string; args: object }[] = [];
  const listeners = new Set<{ event: string; handler: Listener }>();

  const table: Answers = {
    kv_get: ({ key }) => kv.get(key) ?? null,
    kv_set: ({ key, value }) => {
      kv.set(key, value);
      return null;
    },
    ...answers,
  };

  window.zubHost = {
    async invoke(name, sent) {
      // As on the real wire, later changes to the arguments do not reach the host.
      const args = JSON.parse(JSON.stringify(sent));
      log.push({ name, args });

      const answer = table[name as keyof Operations] as Listener | undefined;
      if (answer) return answer(args);
      return name.startsWith('window.') ? null : Promise.reject(`Command ${name} not found`);
    },

    listen(event, handler) {
      const listener = { event, handler };
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };

  const listeners_of = (event: string) => [...listeners].filter((each) => each.event === event);

  return {
    kv,

    /** Adds or replaces answers. */
    answer(more: Answers): void {
      Object.assign(table, more);
    },

    /** The arguments of every call of `name` so far, oldest first. */
    calls<Name extends keyof Operations>(name: Name) {
      const calls = log.filter((call) => call.name === name);
      return calls.map((call) => call.args as Operations[Name]['args']);
    },

    /** Delivers at once; settles when every listener's promise has. */
    async emit<Name extends keyof HostEvents>(event: Name, payload: HostEvents[Name]) {
      await Promise.all(listeners_of(event).map(({ handler }) => handler(payload)));
    },

    listener_count: (event: keyof HostEvents) => listeners_of(event).length,
  };
}

export type FakeHost = ReturnType<typeof install_fake_host>;
