import { create_git_project } from '@tests/support/git_project';
import type { Page } from '@tests/support/page';
import { start_signed_in } from '@tests/support/service';
import { wait_until } from '@tests/support/waiting';
import { type Benchmark, compare } from './figure';

const keystrokes = 40;
const lines_per_function = 5;

function source_code(lines: number): string {
  const one_function = (number: number) =>
    `export function add${number}(a: number) {\n  const sum = a + ${number};\n  return sum;\n}\n`;

  return Array.from({ length: lines / lines_per_function }, (_, index) => one_function(index)).join(
    '\n',
  );
}

/**
 * Runs in the page. The mean time that a keystroke keeps the page busy: in handling it, and in
 * the editor's share of the next frame. Waiting for that frame is not counted.
 */
async function type_and_time(count: number): Promise<number> {
  const next_frame = () =>
    new Promise<number>((resolve) => requestAnimationFrame(() => resolve(performance.now())));

  async function keystroke(): Promise<number> {
    const frame_start = next_frame();
    const start = performance.now();
    document.execCommand('insertText', false, ' ');

    // The editor hears of the change in a microtask.
    await Promise.resolve();
    const handling = performance.now() - start;
    return handling + (await next_frame()) - (await frame_start);
  }

  // The first one marks the tab as unsaved.
  await keystroke();

  // The terminal draws whenever its shell speaks, which has nothing to do with typing.
  const own_views = [...document.querySelectorAll('.cm-editor, #terminal-drawer')];
  const is_stray = ({ target }: MutationRecord) =>
    target.isConnected && !own_views.some((view) => view.contains(target));

  let strays = 0;
  const observer = new MutationObserver((changes) => {
    strays += changes.filter(is_stray).length;
  });
  observer.observe(document.body, { subtree: true, childList: true, characterData: true });

  let total = 0;
  for (let typed = 0; typed < count; typed++) total += await keystroke();
  observer.disconnect();

  if (strays > 0) throw new Error('typing changed the page outside the editor');
  return total / count;
}

async function keystroke_ms(page: Page, file: string): Promise<number> {
  await page.click({ text: file, within: '#left-panel' });
  await wait_until('the file', async () => (await page.text('#app-header')).includes(file));
  await page.click('.cm-line:nth-child(4)');

  const time = await page.evaluate(type_and_time, keystrokes);
  if (!(await page.text('.cm-activeLine')).includes(' '.repeat(keystrokes))) {
    throw new Error('keystrokes were lost');
  }
  return time;
}

const benchmark: Benchmark = async (desktop, service) => {
  const files = { 'long.ts': source_code(20_000), 'short.ts': source_code(200) };
  const project = await create_git_project(desktop, 'project', files);

  const env = { BRIVEL_WORKSPACE: project, BRIVEL_OPEN: 'short.ts' };
  const { page } = await start_signed_in(desktop, service, { env });
  const sides = await compare(
    () => keystroke_ms(page, 'long.ts'),
    () => keystroke_ms(page, 'short.ts'),
  );
  return [
    {
      what: 'a keystroke in 20,000 lines',
      against: '200 lines',
      unit: 'ms',
      target: 2,
      ...sides,
    },
  ];
};

export default benchmark;
