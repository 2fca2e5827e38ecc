import { fireEvent, render, screen } from '@testing-library/react';
import { fails, install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import type { MediaSnapshot } from '@/bridge/connector_records';
import { SettingsStore } from '@/state/settings_store';
import { WidgetsPanel } from './WidgetsPanel';

const nameless_track: MediaSnapshot = {
  adapter: 'mpris',
  mock: false,
  source_app: 'radio',
  title: null,
  artist: null,
  album: null,
  playing: true,
  capabilities: {
    read_metadata: true,
    play: true,
    pause: true,
    next: false,
    previous: false,
    seek: false,
  },
};

const button = (name: string) => screen.getByRole('button', { name });

test('the last track stays on the card while the player fails', async () => {
  const host = install_fake_host({ media_snapshot: () => nameless_track });
  render(<WidgetsPanel />);
  await screen.findByText('Неизвестный исполнитель · radio');
  expect(button('Вперёд')).toBeDisabled();

  host.answer({ media_snapshot: fails('the bus is gone') });
  fireEvent.click(button('Пауза'));

  await screen.findByText('the bus is gone');
  expect(screen.getByText('Без названия')).toBeVisible();
  expect(host.calls('media_command')).toEqual([{ cmd: 'toggle' }]);
});

test('an unknown widget is named and the others are still drawn', async () => {
  install_fake_host({ media_snapshot: () => null });
  const widgetLayout = [{ instanceId: 'music-sidebar-2', widgetId: 'clock', visible: true }];
  SettingsStore.setState({ widgetLayout });

  render(<WidgetsPanel />);

  expect(screen.getByRole('alert')).toHaveTextContent(
    'Widget clock rejected: unknown widget clock',
  );
  await screen.findByText('Ничего не играет');
});

test('the last twenty changes of the layout can be undone, a reset among them', async () => {
  install_fake_host({ media_snapshot: () => null });
  render(<WidgetsPanel />);
  await screen.findByText('Ничего не играет');
  const size = button('Размер music-sidebar');
  const undo = button('Отменить изменение раскладки');

  for (let change = 0; change < 21; change++) fireEvent.click(size);
  fireEvent.click(button('Сбросить раскладку'));
  expect(size).toHaveTextContent('M');

  fireEvent.click(undo);
  expect(size).toHaveTextContent('S');
  for (let step = 1; step < 19; step++) fireEvent.click(undo);
  expect(undo).toBeEnabled();
  fireEvent.click(undo);
  expect(undo).toBeDisabled();
});
