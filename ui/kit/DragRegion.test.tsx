import { render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { DragRegion } from './DragRegion';

test('a double click drags once and maximizes once; the buttons inside do neither', async () => {
  const host = install_fake_host();
  render(
    <DragRegion>
      <span>Title</span>
      <button type="button">Close</button>
    </DragRegion>,
  );

  await user.dblClick(screen.getByText('Close'));
  await user.dblClick(screen.getByText('Title'));

  expect(host.calls('window.start_dragging')).toHaveLength(1);
  expect(host.calls('window.toggle_maximize')).toHaveLength(1);
});
