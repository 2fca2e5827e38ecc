export class AgentStoppedError extends Error {
  constructor() {
    super('остановлено пользователем');
  }
}

export function throw_if_stopped(signal: AbortSignal): void {
  if (signal.aborted) throw new AgentStoppedError();
}

/** Runs `action` on an abort. Gives back the function that ends the watch. */
export function on_abort(signal: AbortSignal, action: () => void): () => void {
  signal.addEventListener('abort', action, { once: true });
  return () => signal.removeEventListener('abort', action);
}

/**
 * The operation's outcome, or `AgentStoppedError` as soon as the signal is aborted.
 * After an abort the operation does not start, but one that has started is not cancelled.
 */
export function abortable<Result>(
  signal: AbortSignal,
  operation: () => Promise<Result>,
): Promise<Result> {
  return new Promise((resolve, reject) => {
    throw_if_stopped(signal);

    const end_watch = on_abort(signal, () => reject(new AgentStoppedError()));
    operation().then(resolve, reject).finally(end_watch);
  });
}

/** A controller that can be aborted alone, and is aborted along with `signal`. */
export function linked_abort(signal: AbortSignal): AbortController {
  const controller = new AbortController();

  if (signal.aborted) controller.abort();
  else on_abort(signal, () => controller.abort());
  return controller;
}
