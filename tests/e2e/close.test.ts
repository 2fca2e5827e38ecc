import { journey } from '@tests/support/journey';
import { start_program } from '@tests/support/program';
import { expect } from 'vitest';

const title = 'Zub Zido';
const question = { text: 'Закрыть Zub Zido?' };

journey('closing asks first, and can hide the window instead', async ({ desktop }) => {
  const { page, program } = await start_program(desktop);
  await page.wait_for('#login-screen');

  await page.click({ text: 'Закрыть' });
  await page.wait_for(question);
  await page.screenshot('close question');
  await page.press('Escape');
  await expect.poll(() => page.has(question)).toBe(false);

  await desktop.run('wmctrl', '-F', '-c', title);
  await page.wait_for(question);
  await desktop.press_in_window(title, 'Return');
  await expect.poll(() => desktop.find_window(title)).toBeNull();
  expect(program.process.exitCode).toBeNull();
});

journey('a remembered choice to quit holds after a restart', async ({ desktop }) => {
  const first = await start_program(desktop);
  await first.page.wait_for('#login-screen');
  await first.page.click({ text: 'Закрыть' });
  await first.page.click('[role=dialog] input');
  // With real keys, since a WebDriver's click would wait for an answer from the ended program.
  await desktop.press_in_window(title, 'Tab', 'Tab', 'Return');
  expect(await first.program.exit).toBe(0);

  const second = await start_program(desktop);
  await second.page.wait_for('#login-screen');
  await desktop.run('wmctrl', '-F', '-c', title);
  expect(await second.program.exit).toBe(0);
});
