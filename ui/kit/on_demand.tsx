import { type ComponentType, type ReactNode, useEffect, useState } from 'react';

/** Every part made by `on_demand`, for `fetch_parts_ahead`. */
const parts: (() => Promise<void>)[] = [];

/**
 * A component that the first screen does without. Its code, with the libraries that only it uses,
 * comes in a script of its own, fetched the first time that it is drawn or by `fetch_parts_ahead`,
 * whichever is sooner. Until then `waiting` stands in its place; once the script is there, the
 * component is drawn at once, like any other.
 */
export function on_demand<Props extends object>(
  load: () => Promise<ComponentType<Props>>,
  waiting: (props: Props) => ReactNode = () => null,
): ComponentType<Props> {
  let Part: ComponentType<Props> | undefined;
  let loading: Promise<void> | undefined;
  const fetch = () => {
    loading ??= load().then(
      (component) => {
        Part = component;
      },
      (error) => {
        loading = undefined;
        throw error;
      },
    );
    return loading;
  };
  parts.push(fetch);

  return function OnDemand(props: Props) {
    const [, set_arrived] = useState(false);
    useEffect(() => {
      if (Part) return;
      fetch()
        .then(() => set_arrived(true))
        .catch((error) => console.warn('part of the page not loaded:', error));
    }, []);
    return Part ? <Part {...props} /> : waiting(props);
  };
}

/** Fetches every such part, so that none of them keeps the user waiting when it is first drawn. */
export async function fetch_parts_ahead(): Promise<void> {
  await Promise.all(parts.map((fetch) => fetch()));
}
