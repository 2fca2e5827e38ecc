import { render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { expect, test, vi } from 'vitest';
import { ContextMenu } from './ContextMenu';

test.each([
  ['its item is clicked', () => user.click(screen.getByRole('menuitem')), 1],
  ['something else is clicked', () => user.click(document.body), 0],
  ['Escape is pressed', () => user.keyboard('{Escape}'), 0],
])('closes once when %s', async (_, act, runs) => {
  const action = vi.fn();
  const close = vi.fn();
  render(<ContextMenu x={0} y={0} items={[{ label: 'Удалить', action }]} onClose={close} />);

  await act();

  expect(action).toHaveBeenCalledTimes(runs);
  expect(close).toHaveBeenCalledOnce();
});
