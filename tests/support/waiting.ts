import { setTimeout as sleep } from 'node:timers/promises';

/** Generous, because it only passes when something is wrong or the machine is heavily loaded. */
export const patience_ms = 45_000;

const poll_ms = 25;

/** Asks until `probe` gives a truthy value, and gives that. A probe that throws is asked again. */
export async function wait_until<T>(
  what: string,
  probe: () => T | Promise<T>,
): Promise<NonNullable<Exclude<T, false>>> {
  const deadline = Date.now() + patience_ms;
  let last_failure: unknown;
  while (Date.now() < deadline) {
    try {
      const value = await probe();
      if (value) return value as NonNullable<Exclude<T, false>>;
    } catch (failure) {
      last_failure = failure;
    }
    await sleep(poll_ms);
  }
  throw new Error(`gave up waiting for ${what}`, { cause: last_failure });
}

/** Settles as `promise` does, unless the patience runs out first. */
export async function within_patience<T>(what: string, promise: Promise<T>): Promise<T> {
  let timer: NodeJS.Timeout | undefined;
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`gave up waiting for ${what}`)), patience_ms);
  });
  try {
    return await Promise.race([promise, expiry]);
  } finally {
    clearTimeout(timer);
  }
}
