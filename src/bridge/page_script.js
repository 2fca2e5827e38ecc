// The page's end of the bridge. The host runs it before any script of the page; wire.h describes
// the messages.

// biome-ignore lint/correctness/noUnusedVariables: the host appends the call, with the token.
function install_bridge(token) {
  const port = window.webkit.messageHandlers.host;
  const pending_calls = new Map();
  const listeners = new Map();

  // Counting on from the clock, a reloaded page never takes an answer meant for the one before.
  let last_id = Date.now() * 1000;

  const send = (kind, id, json = '') => port.postMessage(`${token} ${kind} ${id} ${json}`);

  // Cutting a text can leave half a character, which UTF-8 cannot carry. JSON.stringify escapes
  // exactly those halves.
  const replace_lone_surrogates = (json) =>
    json.replace(/\\\\|\\ud[89a-f]../g, (match) => (match === '\\\\' ? match : '\uFFFD'));

  function encode_call(name, args) {
    const is_bytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    return replace_lone_surrogates(JSON.stringify(is_bytes ? [name] : [name, args]));
  }

  function invoke(name, args = {}) {
    return new Promise((resolve, reject) => {
      try {
        send('call', ++last_id, encode_call(name, args));
        pending_calls.set(last_id, { value: resolve, error: reject });
      } catch (error) {
        reject(`malformed call: ${error.message}`);
      }
    });
  }

  function listen(event, handler) {
    const listener = { handler };
    listeners.set(event, [...(listeners.get(event) ?? []), listener]);
    return () => {
      const rest = listeners.get(event)?.filter((other) => other !== listener) ?? [];
      if (rest.length > 0) listeners.set(event, rest);
      else listeners.delete(event);
    };
  }

  function notify({ handler }, payload) {
    try {
      return handler(payload);
    } catch (error) {
      reportError(error);
    }
  }

  function dispatch(event, payload, receipt) {
    const outcomes = (listeners.get(event) ?? []).map((listener) => notify(listener, payload));
    if (receipt !== null) Promise.allSettled(outcomes).then(() => send('handled', receipt));
  }

  function settle(outcome, id, value) {
    pending_calls.get(id)?.[outcome](value);
    pending_calls.delete(id);
  }

  function deliver(batch) {
    for (const [kind, ...fields] of JSON.parse(batch)) {
      if (kind === 'event') dispatch(...fields);
      else settle(kind, ...fields);
    }
  }

  Object.defineProperty(window, 'zubHost', { value: Object.freeze({ invoke, listen }) });
  Object.defineProperty(window, 'zubDeliver', { value: deliver });
  send('started', 0);
}
