export type Limiter = <Result>(task: () => Promise<Result>) => Promise<Result>;

/** Runs at most `slots` tasks at a time; the others wait in the order of their arrival. */
export function make_limiter(slots: number): Limiter {
  const waiting: (() => void)[] = [];
  let running = 0;

  // The slot passes straight to the next in line, so that no newcomer can slip in between.
  function release() {
    const next = waiting.shift();
    if (next) next();
    else running--;
  }

  return async (task) => {
    if (running < slots) running++;
    else await new Promise<void>((start) => waiting.push(start));

    try {
      return await task();
    } finally {
      release();
    }
  };
}
