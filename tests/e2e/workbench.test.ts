import { existsSync, mkdirSync, readFileSync, symlinkSync } from 'node:fs';
import { join } from 'node:path';
import { in_checkout } from '@tests/support/checkout';
import { create_git_project } from '@tests/support/git_project';
import { journey } from '@tests/support/journey';
import type { Page } from '@tests/support/page';
import { start_signed_in } from '@tests/support/service';
import { expect } from 'vitest';

const files = {
  'src/cart.ts': "export const items = 2;\n\nexport const total: number = 'много';\n",
  'notes.txt': '\uFEFFодин\r\nдва\r\n',
  'photo.png': Buffer.from([0x89, 0xff, 0xfe]),
  'tsconfig.json': '{ "compilerOptions": { "types": [], "lib": ["es5"] } }',
};

const editor = '.cm-content';
const screen = '.xterm-rows';
const in_panel = (text: string) => ({ text, within: '#left-panel' });

const workbench_journey = journey.extend<{ project: string; page: Page }>({
  project: async ({ desktop }, use) => use(await create_git_project(desktop, 'shop', files)),

  page: async ({ desktop, service, project }, use) => {
    const env = { BRIVEL_WORKSPACE: project, BRIVEL_OPEN: 'notes.txt' };
    const { page } = await start_signed_in(desktop, service, { env });
    await page.wait_for(editor);
    await use(page);
  },
});

async function choose_in_menu(page: Page, entry: string, item: string) {
  await page.right_click(in_panel(entry));
  await page.click({ text: item, within: '[role=menu]' });
}

workbench_journey(
  'a file is created, edited, saved, renamed and trashed',
  async ({ desktop, project, page }) => {
    const on_disk = (name: string) => readFileSync(join(project, 'src', name), 'utf8');

    await choose_in_menu(page, 'cart.ts', 'Новый файл');
    await page.type('план.md\n');
    await page.wait_for({ text: 'план.md', within: '#editor-panel' });
    await page.click(editor);
    await page.type('Привет');
    await page.press('Ctrl+s');
    await expect.poll(() => on_disk('план.md')).toBe('Привет');

    await choose_in_menu(page, 'план.md', 'Переименовать');
    await page.fill('#left-panel input', 'plan.md\n');
    await page.wait_for({ text: 'plan.md', within: '#editor-panel' });
    expect(on_disk('plan.md')).toBe('Привет');

    await choose_in_menu(page, 'plan.md', 'Удалить');
    await desktop.press_in_window('Удаление', 'alt+y');
    await expect.poll(() => page.has({ text: 'plan.md' })).toBe(false);
    expect(existsSync(join(project, 'src/plan.md'))).toBe(false);
    expect(readFileSync(join(desktop.home, '.local/share/Trash/files/plan.md'), 'utf8')).toBe(
      'Привет',
    );
  },
);

journey(
  'a backslash is part of a name: files are made beside it, and it is renamed',
  async ({ desktop, service }) => {
    const project = await create_git_project(desktop, 'shop', { 'src/a\\b.txt': 'один' });
    const env = { BRIVEL_WORKSPACE: project, BRIVEL_OPEN: 'src/a\\b.txt' };
    const { page } = await start_signed_in(desktop, service, { env });
    const in_src = (name: string) => join(project, 'src', name);
    const active_tab = () =>
      page.evaluate(
        () => document.querySelector('#editor-panel [aria-selected="true"]')?.textContent,
      );
    await expect.poll(active_tab).toBe('a\\b.txt');

    await choose_in_menu(page, 'a\\b.txt', 'Новый файл');
    await page.wait_for({ text: 'Новый файл в /src', within: '#left-panel' });
    await page.type('план.md\n');
    await page.wait_for({ text: 'план.md', within: '#editor-panel' });
    expect(existsSync(in_src('план.md'))).toBe(true);

    await page.click({ text: 'a\\b.txt', within: '#editor-panel' });
    await choose_in_menu(page, 'a\\b.txt', 'Переименовать');
    await page.fill('#left-panel input', 'b.txt\n');
    await expect.poll(active_tab).toBe('b.txt');
    expect(readFileSync(in_src('b.txt'), 'utf8')).toBe('один');
    expect(existsSync(in_src('a\\b.txt'))).toBe(false);
  },
);

workbench_journey(
  'one typed character is the only change on disk, and git shows it',
  async ({ project, page }) => {
    await page.click(editor);
    await page.press('Ctrl+Home');
    await page.press('End');
    await page.type('!');
    await page.press('Ctrl+s');
    await expect
      .poll(() => readFileSync(join(project, 'notes.txt'), 'utf8'))
      .toBe('\uFEFFодин!\r\nдва\r\n');

    await page.click(in_panel('Git'));
    await page.click({ text: 'notes.txt', within: '#left-panel li' });
    await expect.poll(() => page.text('#left-panel')).toMatch(/^\+\uFEFFодин!/m);
  },
);

workbench_journey(
  'unsaved edits survive a refused close, and an unreadable file a save',
  async ({ desktop, project, page }) => {
    await page.click(editor);
    await page.type('три');
    await page.click({ text: 'Закрыть вкладку: notes.txt' });
    await desktop.press_in_window('Несохранённые изменения', 'alt+n');

    await page.click(in_panel('photo.png'));
    await expect.poll(() => page.text(editor)).toContain('// cannot open: ');
    await page.click(editor);
    await page.type('x');
    await page.press('Ctrl+s');

    await page.click({ text: 'notes.txt', within: '#editor-panel' });
    await expect.poll(() => page.text(editor)).toContain('три');
    expect(readFileSync(join(project, 'photo.png'))).toEqual(files['photo.png']);
  },
);

workbench_journey('a search hit opens its file', async ({ page }) => {
  await page.press('Ctrl+Shift+F');
  await page.fill('#left-panel input', 'много\n');
  await page.click(in_panel('· 3'));

  await expect.poll(() => page.text(editor)).toContain('export const items');
});

workbench_journey('a real error of tsc opens at its line and column', async ({ project, page }) => {
  mkdirSync(join(project, 'node_modules/.bin'), { recursive: true });
  symlinkSync(in_checkout('node_modules/.bin/tsc'), join(project, 'node_modules/.bin/tsc'));

  await page.click(in_panel('Проблемы'));
  await page.click(in_panel('tsc'));
  await page.click(in_panel('src/cart.ts:3:14 · TS2322'));
  await expect.poll(() => page.text('.cm-activeLine')).toContain('total');

  await page.type('_');
  await expect.poll(() => page.text('.cm-activeLine')).toContain('const _total');
});

workbench_journey(
  'a shell runs in the project and outlives the settings view',
  async ({ project, page }) => {
    await page.click({ text: 'Терминал', within: '#app-header' });
    await expect.poll(() => page.text(screen)).toContain('shop');
    await page.click('.xterm');
    await page.type('word=ёж; echo "in $PWD" > where; echo $((6 * 7))\n');
    await expect.poll(() => page.text(screen)).toMatch(/^42/m);
    expect(readFileSync(join(project, 'where'), 'utf8')).toBe(`in ${project}\n`);

    await page.click('#sb-settings');
    await expect.poll(() => page.has('.xterm')).toBe(false);
    await page.press('Ctrl+Shift+E');

    await page.click('.xterm');
    await page.type('echo "[$word]"\n');
    await expect.poll(() => page.text(screen)).toContain('[ёж]');
  },
);

journey(
  'a folder picked through the palette is open again after a restart',
  async ({ desktop, service }) => {
    const project = await create_git_project(desktop, 'shop', files);
    const listed = { text: 'shop', within: '#app-sidebar' };

    const first = await start_signed_in(desktop, service);
    await first.page.click('#sb-search');
    await first.page.type('открыть папку\n');
    await desktop.choose_file(project);
    await first.page.wait_for(listed);
    await expect.poll(() => first.page.invoke('kv_get', { key: 'settings' })).toContain(project);
    await first.program.quit();

    const second = await start_signed_in(desktop, service);
    await second.page.wait_for(listed);
  },
);
