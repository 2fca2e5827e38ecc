import { journey } from '@tests/support/journey';
import { start_program } from '@tests/support/program';
import { expect } from 'vitest';

journey('answers whatever the page sends', async ({ desktop }) => {
  const { page } = await start_program(desktop);

  const answers = await page.evaluate(async () => {
    const invoke = (name: string, args: unknown) =>
      window.zubHost?.invoke(name, args as object).catch((error) => `refused: ${error}`);
    const round_trip = async (value: string) => {
      invoke('kv_set', { key: 'key', value });
      return invoke('kv_get', { key: 'key' });
    };
    const large = 'я'.repeat(25_000_000);
    const circular: unknown[] = [];
    circular.push(circular);

    return {
      nul: (await round_trip('a\0b')) === 'a\0b',
      halves: await round_trip(`${'😀'[0]} \\ud83d 😀`),
      large: (await round_trip(large)) === large,
      nested: await invoke('kv_get', JSON.parse(`${'['.repeat(2000)}${']'.repeat(2000)}`)),
      circular: await invoke('kv_get', circular),
      bytes: await invoke('kv_get', new Uint8Array(4)),
      closed: await invoke('window.set_title', {}),
    };
  });

  expect(answers).toEqual({
    nul: true,
    halves: '� \\ud83d 😀',
    large: true,
    nested: expect.stringContaining('refused: malformed call: recursion limit exceeded'),
    circular: expect.stringContaining('refused: malformed call'),
    bytes: expect.stringContaining('the IPC call used a bytes payload'),
    closed: 'refused: Command window.set_title not found',
  });
});

journey('a frame gets no bridge, and the window never leaves its page', async ({ desktop }) => {
  const { page } = await start_program(desktop);
  const elsewhere = ['file:///etc/passwd', 'mailto:a@zub.example', 'relative.md', '/index.html'];

  const frame_has_bridge = await page.evaluate(async (addresses) => {
    document.body.dataset.mark = 'same page';
    const frame = document.body.appendChild(document.createElement('iframe'));
    location.href = 'https://zub.example/by-script';
    for (const href of addresses) {
      await new Promise((resolve) => setTimeout(resolve));
      Object.assign(document.createElement('a'), { href }).click();
    }
    document.body.insertAdjacentHTML(
      'afterbegin',
      '<a id="plain" href="https://zub.example/a">a</a><a id="blank" target="_blank" href="http://zub.example/b">b</a>',
    );
    return frame.contentWindow?.zubHost !== undefined;
  }, elsewhere);
  await page.click('#plain');
  await page.click('#blank');

  await expect
    .poll(() => desktop.opened().sort())
    .toEqual(['http://zub.example/b', 'https://zub.example/a']);
  expect(frame_has_bridge).toBe(false);
  expect(await page.evaluate(() => document.body.dataset.mark)).toBe('same page');
});
