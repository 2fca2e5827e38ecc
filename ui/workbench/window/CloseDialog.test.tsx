import { act, render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { install_fake_host } from '@tests/support/fake_host';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';
import { CloseDialog } from './CloseDialog';
import { WindowControls } from './WindowControls';

function show_window() {
  const host = install_fake_host({ app_quit: () => null });
  render(
    <>
      <WindowControls />
      <CloseDialog />
    </>,
  );

  const outcome = () => ({
    hidden: host.calls('window.hide').length,
    quit: host.calls('app_quit').length,
    asks: screen.queryByRole('dialog') !== null,
  });
  return { host, outcome };
}

test.each([
  ['hide', 'a*', { hidden: 1, quit: 0, asks: false }],
  ['quit', 'a', { hidden: 0, quit: 1, asks: false }],
  ['quit', 'a*', { hidden: 0, quit: 0, asks: true }],
  ['ask', 'a', { hidden: 0, quit: 0, asks: true }],
] as const)('closing with the action %s and the tab %s', async (closeAction, tab, expected) => {
  SettingsStore.setState({ closeAction });
  open_tabs('/p', tab);
  const { host, outcome } = show_window();

  await act(() => host.emit('zub-close-requested', null));

  expect(outcome()).toEqual(expected);
});

test('a choice is remembered, a cancel is not', async () => {
  open_tabs('/p', 'a*', 'b*');
  const { outcome } = show_window();
  const close = () => user.click(screen.getByTitle('Закрыть'));

  await close();
  expect(screen.getByRole('dialog')).toHaveTextContent('Несохранённых файлов: 2.');
  await user.click(screen.getByLabelText('Запомнить выбор'));
  await user.keyboard('{Escape}');
  expect(SettingsStore.getState().closeAction).toBe('ask');

  await close();
  await user.keyboard('{Enter}');
  await close();
  expect(outcome()).toEqual({ hidden: 2, quit: 0, asks: false });
});
