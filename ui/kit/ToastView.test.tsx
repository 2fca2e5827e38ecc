import { act, fireEvent, render, screen } from '@testing-library/react';
import { expect, test, vi } from 'vitest';
import { show_error, show_toast } from '@/state/toasts';
import { ToastView } from './ToastView';

test('shows the newest four, each for its own time or until it is closed', () => {
  vi.useFakeTimers();
  show_toast('pushed out;', 'info', 0);
  show_toast('sticky;', 'info', 0);
  show_toast('one;');
  show_toast('two;');
  show_error('нет места', 'Сбой: ');
  const { container } = render(<ToastView />);
  expect(container.textContent).toBe('sticky;one;two;Сбой: нет места');

  act(() => vi.advanceTimersByTime(6000));
  expect(container.textContent).toBe('sticky;Сбой: нет места');

  act(() => vi.advanceTimersByTime(2000));
  fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
  expect(container).toBeEmptyDOMElement();
});
