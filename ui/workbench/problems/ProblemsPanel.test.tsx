import { render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { install_fake_host } from '@tests/support/fake_host';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { ProblemsPanel } from './ProblemsPanel';

test.each([
  [0, '[]', 'Проблем нет'],
  [1, '[{"filePath":"/p/a.js","messages":[{"severity":2},{}]}]', 'ошибок: 1, предупреждений: 1'],
  [2, 'Cannot find a configuration', 'Cannot find a configuration'],
  [137, '', 'eslint завершился с кодом 137'],
  [1, '[{}]', /Не удалось разобрать отчёт/],
])('the exit code %i with the output %j', async (code, out, shown) => {
  open_tabs('/p');
  install_fake_host({ run_diag: () => ({ code, out }) });
  render(<ProblemsPanel />);

  await user.click(screen.getByRole('button', { name: 'eslint' }));

  expect(await screen.findByText(shown)).toBeVisible();
});
