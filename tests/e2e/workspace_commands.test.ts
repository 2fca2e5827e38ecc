import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { journey } from '@tests/support/journey';
import { process_runs } from '@tests/support/processes';
import { start_program } from '@tests/support/program';
import { wait_until } from '@tests/support/waiting';
import { expect } from 'vitest';

journey('the page works on a project through the host', async ({ desktop }) => {
  const root = join(desktop.home, 'проект');
  const skill = desktop.write_file('проект/.zub/skills/a/SKILL.md', '---\nname: review\n---');
  desktop.write_file('проект/node_modules/.bin/eslint', '#!/bin/sh\necho []', 0o755);
  desktop.write_file('проект/.gitignore', '.*\nnode_modules');
  await desktop.run('git', 'init', root);
  const { page } = await start_program(desktop);
  const [draft, path] = [join(root, 'draft'), join(root, 'a.txt')];

  await expect(page.invoke('list_dir', { path: root })).rejects.toThrow('no workspace is open');
  await page.invoke('set_workspace', { path: root });
  await page.invoke('fs_create', { path: draft, isDir: false });
  await page.invoke('fs_rename', { from: draft, to: path });
  await page.invoke('write_file', { path, content: 'Привет\n' });

  const answers: [string, object, unknown][] = [
    ['read_file', { path }, 'Привет\n'],
    ['list_dir', { path: root }, expect.arrayContaining([{ name: 'a.txt', path, is_dir: false }])],
    ['search', { root, query: 'ПРИВЕТ' }, [{ path, line: 1, text: 'Привет' }]],
    ['git_status', { root }, [{ path: 'a.txt', status: '??' }]],
    ['git_diff', { root, rel: 'a.txt' }, expect.stringContaining('+Привет')],
    ['run_diag', { root, tool: 'eslint' }, { code: 0, out: '[]\n' }],
    [
      'skills_list',
      { workspace: root },
      [expect.objectContaining({ name: 'review', path: skill })],
    ],
    ['skill_read', { workspace: root, path: skill }, '---\nname: review\n---'],
  ];
  for (const [command, args, answer] of answers) {
    expect(await page.invoke(command, args), command).toEqual(answer);
  }

  await page.invoke('fs_delete', { path, toTrash: true });
  expect(existsSync(join(desktop.home, '.local/share/Trash/files/a.txt'))).toBe(true);

  await page.invoke('skills_open');
  await expect.poll(() => desktop.opened()).toEqual([await page.invoke('skills_dir')]);
});

journey('a flooded terminal obeys Ctrl+C, and quitting ends its jobs', async ({ desktop }) => {
  const { page, program } = await start_program(desktop);
  const id = await page.invoke<number>('pty_spawn', { cwd: desktop.home, cols: 80, rows: 24 });
  const type = (data: string) => page.invoke('pty_write', { id, data });
  const latest_output = () => page.evaluate(() => document.body.dataset.output);
  await page.evaluate((event) => {
    const { dataset } = document.body;
    window.zubHost?.listen(event, (text) => {
      dataset.output = `${dataset.output}${text}`.slice(-1000);
    });
  }, `pty-${id}`);

  await type('nohup sleep 600 & echo $! > job; yes поток\r');
  await expect.poll(latest_output).toContain('поток\r\n'.repeat(100));
  await type('\x03');
  await wait_until('the prompt', async () => /[$#] $/.test(String(await latest_output())));

  const job = Number(readFileSync(join(desktop.home, 'job'), 'utf8'));
  expect(process_runs(job)).toBe(true);
  await program.quit();
  await expect.poll(() => process_runs(job)).toBe(false);
});
