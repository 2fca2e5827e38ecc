import {
  ask,
  choose,
  finished_reply,
  last_reply,
  start_in_project,
  stop_button,
} from '@tests/support/chat_page';
import { in_checkout } from '@tests/support/checkout';
import { journey } from '@tests/support/journey';
import { text_of, tool_results } from '@tools/stand-in/completions';
import { call_tool, cut_off, hold, think, words } from '@tools/stand-in/steps';
import { expect } from 'vitest';

const files = { 'cart.ts': 'export const total = 42;\n' };

const explanation = `## Как устроена корзина

Сумму считает \`total\`, см. [документацию](https://example.com/docs):

1. Берёт **цены** товаров.
2. Складывает их.

\`\`\`ts
export const total = items.reduce((sum, item) => sum + item.price, 0);
\`\`\`

> Скидки пока не учитываются.

<img src="x" onerror="document.title = 'hacked'">
`;

journey(
  'an answer streams in, and is still there after a restart',
  async ({ desktop, service }) => {
    const { page, program } = await start_in_project(desktop, service, files);
    const [pondering, half_way] = [hold(), hold()];
    service.model.script([think('Хм'), pondering, ...words(explanation), half_way, '\nГотово.']);
    await page.screenshot('chat start');

    await ask(page, 'Как устроена корзина?');
    await expect.poll(() => page.text(last_reply)).toContain('Думаю');
    pondering.release();
    await expect.poll(() => page.text(last_reply)).toContain('onerror');
    await page.type('А скидки?');
    await page.screenshot('chat streaming');
    half_way.release();

    expect(await finished_reply(page)).toContain('Готово.');
    expect(await page.has(`${last_reply} img`)).toBe(false);
    expect(await page.text('#chat-input')).toBe('А скидки?');

    await program.quit();
    const again = await start_in_project(desktop, service, files, { BRIVEL_THEME: 'light' });
    expect(await again.page.text('[data-role=user]')).toContain('Как устроена корзина?');
    expect(await finished_reply(again.page)).toMatch(/Программист · Zub Tern 1\.2.*Готово\./s);
    await again.page.click('#mode-picker');
    await again.page.screenshot('chat light');
  },
);

journey('the model reads a file of the project, and no other', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files, { BRIVEL_OPEN: 'cart.ts' });
  desktop.write_file('secret.txt', 'not for the model');
  service.model.script(
    ['Посмотрю.', call_tool('list_dir'), call_tool('read_file', { path: '../secret.txt' })],
    call_tool('read_file', { path: 'cart.ts' }),
    'Сумма равна 42.',
  );

  await page.wait_for({ text: 'Убрать файл из контекста' });
  await ask(page, 'Чему равна сумма?');

  expect(await finished_reply(page)).toMatch(/read_file cart\.ts.*Сумма равна 42\./s);
  expect(service.model.requests.map(tool_results).at(-1)).toEqual([
    'cart.ts',
    'Error: путь вне проекта: ../secret.txt',
    files['cart.ts'],
  ]);
  await page.screenshot('chat tools');
});

journey(
  'a pasted picture is sent, and a link in the answer opens outside',
  async ({ desktop, service }) => {
    const { page } = await start_in_project(desktop, service, files);
    const clipboard = ['-selection', 'clipboard', '-target'];
    service.model.script('Это [логотип](https://example.com/logo).');
    desktop.spawn('xclip', ['-quiet', ...clipboard, 'image/png', in_checkout('icons/32x32.png')]);
    await expect.poll(() => desktop.run('xclip', '-out', ...clipboard, 'TARGETS')).toContain('png');

    await page.click('#chat-input');
    await desktop.press_in_window('Zub Zido', 'ctrl+v');
    await page.wait_for('#chat-attachments img');
    await page.click('#chat-send');

    expect(await finished_reply(page)).toContain('Zub Lens');
    expect(service.model.requests[0]?.messages.at(-1)?.content).toMatchObject([
      { text: 'Опиши это изображение.' },
      { image_url: { url: expect.stringMatching(/^data:image\/png;base64,iVBOR/) } },
    ]);

    await page.click({ text: 'логотип' });
    await expect.poll(() => desktop.opened()).toEqual(['https://example.com/logo']);
  },
);

journey('Stop closes the connection and ends the whole team', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files);
  service.model.script(['Начинаю издалека', hold()]);
  await choose(page, '#role-picker', 'Команда');

  await ask(page, 'Расскажите всё');
  await expect.poll(() => page.text(last_reply)).toContain('Начинаю издалека');
  await page.click(stop_button);

  expect(await finished_reply(page)).toMatch(/Начинаю издалека\s+Запрос остановлен\./);
  await expect.poll(() => service.model.exchanges.map(({ state }) => state)).toEqual(['abandoned']);
});

journey('an answer that was cut off can be asked for again', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files);
  service.model.script(['Первая половина', cut_off()], 'Целый ответ.');

  await ask(page, 'Вопрос');
  expect(await finished_reply(page)).toMatch(/Первая половина\s+Ответ прервался\./);
  await page.wait_for('#error-banner[data-kind=cut]');
  await page.screenshot('chat cut');
  await page.click('#error-banner-action');

  await expect.poll(() => page.text(last_reply)).toContain('Целый ответ.');
  expect(service.model.requests[1]?.messages.slice(1).map(text_of)).toEqual(['Вопрос']);
  expect(await page.has('#error-banner')).toBe(false);
});

journey('a long answer is followed until the user scrolls up', async ({ desktop, service }) => {
  const { page } = await start_in_project(desktop, service, files);
  const [reading, paragraphs] = [hold(), 'Абзац.\n\n'.repeat(80)];
  service.model.script([paragraphs, 'Середина.\n\n', reading, paragraphs, 'Конец.']);
  const scroll = () =>
    page.evaluate(() => {
      const { scrollTop, scrollHeight, clientHeight } =
        document.querySelector('#chat-messages') ?? document.body;
      return { above: scrollTop, below: scrollHeight - scrollTop - clientHeight };
    });

  await ask(page, 'Подробнее');
  await expect.poll(() => page.text(last_reply)).toContain('Середина.');
  await expect.poll(async () => (await scroll()).below).toBeLessThan(2);

  await page.evaluate(async () => {
    const box = document.querySelector('#chat-messages') ?? document.body;
    await new Promise(requestAnimationFrame);
    await new Promise(requestAnimationFrame);
    box.scrollTo(0, 0);
    await new Promise((scrolled) => box.addEventListener('scroll', scrolled));
  });
  reading.release();

  await finished_reply(page);
  expect((await scroll()).above).toBe(0);
});
