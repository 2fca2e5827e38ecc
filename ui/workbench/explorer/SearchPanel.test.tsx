import { render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { fails, install_fake_host } from '@tests/support/fake_host';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { SearchPanel } from './SearchPanel';

test('sends any query but a blank one as typed, and a failure replaces the hits', async () => {
  open_tabs('/p');
  const host = install_fake_host({
    search: () => [{ path: '/p/src/a.ts', line: 3, text: 'let x' }],
  });
  render(<SearchPanel />);

  await user.keyboard(' {Enter}x{Enter}');
  expect(await screen.findByRole('button')).toHaveTextContent('src/a.ts · 3let x');
  expect(host.calls('search')).toEqual([{ root: '/p', query: ' x' }]);

  host.answer({ search: fails('папка удалена') });
  await user.keyboard('{Enter}');
  expect(await screen.findByRole('alert')).toHaveTextContent('папка удалена');
  expect(screen.queryByRole('button')).toBeNull();
});
