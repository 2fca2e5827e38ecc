import { cleanup, render, screen } from '@testing-library/react';
import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { AgentStepList } from './AgentStepList';
import { read_step } from './agent_steps';

test('fetches a screenshot once for all its thumbnails, and again only after a failure', async () => {
  const host = install_fake_host({ agent_image: fails('HTTP 500') });
  const steps = [{ ...read_step('a', {}), images: [{ url: '/shot' }, { url: '/shot' }] }];

  render(<AgentStepList steps={steps} />);
  await screen.findAllByText('Не удалось загрузить снимок');
  host.answer({ agent_image: () => 'data:image/png;base64,AA==' });

  for (const _visit of ['fetches', 'remembers']) {
    cleanup();
    render(<AgentStepList steps={steps} />);
    await screen.findAllByAltText('Снимок экрана агента');
  }
  expect(host.calls('agent_image')).toHaveLength(2);
});
