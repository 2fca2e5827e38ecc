/** What the host puts on the window. The rest of the page uses the typed wrappers beside this. */
export interface HostChannel {
  /** Resolves with the value, or rejects with the error text. */
  invoke(name: string, args: object): Promise<unknown>;
  /** Gives back the function that ends the listening. */
  listen(event: string, handler: (payload: unknown) => unknown): () => void;
}

declare global {
  interface Window {
    zubHost?: HostChannel;
  }
}

const absent_host: HostChannel = {
  invoke: () => Promise.reject('Доступно только в приложении Zub Zido'),
  listen: () => () => {},
};

/** False when the page is open in an ordinary browser. */
export function has_host_bridge(): boolean {
  return window.zubHost !== undefined;
}

export function host_channel(): HostChannel {
  return window.zubHost ?? absent_host;
}
