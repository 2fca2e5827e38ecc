/** The window events by which distant views signal each other, each with its detail. */
interface PageEvents {
  /** Somebody signed in or out. */
  'zub-account': undefined;
  'zub-palette': undefined;
  /** The page's own close button was pressed. */
  'zub-close': undefined;
  /** The start-up switches, sent once when the workbench has settled. */
  'brivel-env': Record<string, string>;
}

type Detail<Name extends keyof PageEvents> = PageEvents[Name] extends undefined
  ? []
  : [detail: PageEvents[Name]];

export function send_page_event<Name extends keyof PageEvents>(
  name: Name,
  ...[detail]: Detail<Name>
): void {
  window.dispatchEvent(new CustomEvent(name, { detail }));
}

/** Gives back the function that ends the listening, ready to be an effect's clean-up. */
export function listen_page_event<Name extends keyof PageEvents>(
  name: Name,
  handler: (detail: PageEvents[Name]) => void,
): () => void {
  const listener = (event: Event) => handler((event as CustomEvent<PageEvents[Name]>).detail);

  window.addEventListener(name, listener);
  return () => window.removeEventListener(name, listener);
}
