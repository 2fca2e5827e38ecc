import { writeFileSync } from 'node:fs';
import { key_actions } from './keys';
import { screenshot_file } from './screenshots';
import { wait_until } from './waiting';
import type { WebDriver } from './webdriver';

/** A CSS selector, or the innermost match whose text or accessible name is exactly `text`. */
export type Target = string | { text: string; within?: string };

type ElementReference = Record<string, string>;
type Outcome<T> = { value: T } | { error: string };

/** Runs in the page. Hidden elements do not count, since the user cannot reach them. */
function locate(target: Target): Element | null {
  const selector = typeof target === 'string' ? target : `${target.within ?? 'body'} *`;
  const shown = [...document.querySelectorAll(selector)].filter(
    (element) => element.getClientRects().length > 0,
  );
  if (typeof target === 'string') return shown[0] ?? null;

  const named = shown.filter((element) =>
    [element.textContent?.trim(), element.ariaLabel, element.getAttribute('title')].includes(
      target.text,
    ),
  );
  return (
    named.find((outer) => !named.some((inner) => inner !== outer && outer.contains(inner))) ?? null
  );
}

/** One window's page, used as a person would use it. Whatever needs an element waits for it. */
export class Page {
  constructor(private readonly driver: WebDriver) {}

  /** Runs `script` in the page and awaits it. It sees only its arguments, which travel as JSON. */
  async evaluate<Args extends unknown[], T>(
    script: (...args: Args) => T,
    ...args: Args
  ): Promise<Awaited<T>> {
    // The TypeScript loader wraps named functions in calls of its own `__name`.
    const source = `
      const __name = (named) => named;
      const report = arguments[1];
      (async () => (${script})(...JSON.parse(arguments[0])))().then(
        (value) => report({ value }),
        (error) => report({ error: String(error) }),
      );`;
    const outcome = await this.driver.post<Outcome<Awaited<T>>>('execute/async', {
      script: source,
      args: [JSON.stringify(args)],
    });
    if ('error' in outcome) throw new Error(outcome.error);
    return outcome.value;
  }

  /** Calls a host command across the real bridge. Rejects with an `Error` of the host's text. */
  invoke<T = unknown>(command: string, args: object = {}): Promise<T> {
    const call = (name: string, sent: object) => window.zubHost?.invoke(name, sent) as Promise<T>;
    return this.evaluate(call, command, args);
  }

  async has(target: Target): Promise<boolean> {
    return (await this.evaluate(locate, target)) !== null;
  }

  async wait_for(target: Target): Promise<void> {
    await this.on_element(target, async () => {});
  }

  /** What the user can read there. Use it with `expect.poll`. */
  text(target: Target = 'body'): Promise<string> {
    return this.on_element(target, (element) =>
      this.driver.post<string>('execute/sync', {
        script: 'return arguments[0].value ?? arguments[0].innerText',
        args: [element],
      }),
    );
  }

  click(target: Target): Promise<void> {
    return this.on_element(target, (element) =>
      this.driver.post(`element/${Object.values(element)[0]}/click`),
    );
  }

  hover(target: Target): Promise<void> {
    return this.on_element(target, (origin) => {
      const actions = [{ type: 'pointerMove', origin, x: 0, y: 0 }];
      return this.driver.post('actions', { actions: [{ type: 'pointer', id: 'mouse', actions }] });
    });
  }

  /** By script, because the driver releases the right button as the left, which clicks. */
  right_click(target: Target): Promise<void> {
    const script = `
      const { x, y, width, height } = arguments[0].getBoundingClientRect();
      const press = { bubbles: true, button: 2, clientX: x + width / 2, clientY: y + height / 2 };
      arguments[0].dispatchEvent(new MouseEvent('contextmenu', press));`;
    return this.on_element(target, (element) =>
      this.driver.post('execute/sync', { script, args: [element] }),
    );
  }

  /** Types into whatever has the focus. */
  type(text: string): Promise<void> {
    return this.send_keys([...text].flatMap((key) => key_actions([key === '\n' ? 'Enter' : key])));
  }

  /** Presses a key or a chord: "Enter", "Ctrl+s", "Ctrl+Shift+F". */
  press(chord: string): Promise<void> {
    return this.send_keys(key_actions(chord.split('+')));
  }

  /** Replaces the text of a field, once a click has given it the focus. */
  async fill(target: Target, text: string): Promise<void> {
    // While the page is still being laid out, a click may land where the field was a moment ago.
    await wait_until(`the focus in ${JSON.stringify(target)}`, async () => {
      await this.click(target);
      return this.has_focus(target);
    });
    await this.press('Ctrl+a');
    await (text === '' ? this.press('Backspace') : this.type(text));
  }

  /** Waits for the page's `confirm`, answers it and gives its question. */
  async answer_confirm(answer: 'accept' | 'dismiss'): Promise<string> {
    const question = await wait_until('a question', () => this.driver.get<string>('alert/text'));
    await this.driver.post(`alert/${answer}`);
    return question;
  }

  /** From now on this drives the window whose address ends in `fragment`: "#quick", or "". */
  async switch_to(fragment: string): Promise<void> {
    await wait_until(`the page at "${fragment}"`, async () => {
      for (const handle of await this.driver.get<string[]>('window/handles')) {
        await this.driver.post('window', { handle });
        if ((await this.evaluate(() => location.hash)) === fragment) return true;
      }
    });
  }

  async screenshot(name: string): Promise<void> {
    // The driver copies the last frame that was painted, which may be far behind the document.
    await this.evaluate(async () => {
      for (let frame = 0; frame < 3; frame++) await new Promise(requestAnimationFrame);
    });
    writeFileSync(screenshot_file(name), await this.driver.get<string>('screenshot'), 'base64');
  }

  private has_focus(target: Target): Promise<boolean> {
    return this.on_element(target, (element) =>
      this.driver.post<boolean>('execute/sync', {
        script: 'return arguments[0].contains(document.activeElement)',
        args: [element],
      }),
    );
  }

  /** Tries again while the element is missing, covered, or replaced by a new render. */
  private async on_element<T>(
    target: Target,
    act: (element: ElementReference) => Promise<T>,
  ): Promise<T> {
    const { result } = await wait_until(JSON.stringify(target), async () => {
      const element = await this.evaluate(locate, target);
      return element && { result: await act(element as unknown as ElementReference) };
    });
    return result;
  }

  private send_keys(actions: object[]): Promise<void> {
    return this.driver.post('actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }
}
