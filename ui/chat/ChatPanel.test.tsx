import { act, fireEvent, render, screen } from '@testing-library/react';
import user from '@testing-library/user-event';
import { fails } from '@tests/support/fake_host';
import { held_reply, install_chat_host, type ModelReply } from '@tests/support/fake_model';
import { open_tabs } from '@tests/support/open_tabs';
import { expect, test } from 'vitest';
import { send_page_event } from '@/base/page_events';
import { ChatPanel } from './ChatPanel';

const input = () => screen.getByRole('textbox');
const button = (name: string) => screen.getByRole('button', { name });

async function show_chat(...replies: ModelReply[]) {
  const chat = install_chat_host({}, ...replies);
  open_tabs('/p', 'a.ts');
  return { ...chat, ...(await act(async () => render(<ChatPanel />))) };
}

test('sends with what the user chose in the composer', async () => {
  const { requests } = await show_chat('Ответ');

  await user.click(button('Режим'));
  await user.keyboard('{ArrowDown}{Enter}');
  await user.click(screen.getByRole('button', { name: /^Модель/ }));
  await user.click(screen.getByRole('option', { name: 'Zub Tern 2' }));
  await user.click(button('Убрать файл из контекста'));
  await user.click(button('Исправить ошибку'));
  await user.keyboard('раз{Shift>}{Enter}{/Shift}два{Enter}');

  await screen.findByText('· Zub Tern 2');
  expect(requests).toMatchObject([{ mode: 'fast', model: 'zub-tern-2' }]);
  expect(requests[0]?.messages[0]?.content).not.toContain('Open file');
  expect(requests[0]?.messages[1]?.content).toBe('Найди и исправь ошибку: раз\nдва');
  expect(screen.queryByTitle('Уровень мышления')).toBeNull();
  expect(input()).toHaveFocus();
});

test('attaches the images that it can, and keeps them from the server agent', async () => {
  const { host } = await show_chat();
  const image = (name: string, type: string, bytes = 1) =>
    new File([new Uint8Array(bytes)], name, { type });
  const paste = (...files: File[]) => fireEvent.paste(input(), { clipboardData: { files } });

  paste(image('big.png', 'image/png', 8 * 1024 * 1024 + 1), image('', 'image/png'));
  await screen.findByAltText('image.png');
  expect(screen.getByRole('alert')).toHaveTextContent('big.png: > 8 MB');
  expect(button('Агент')).toBeDisabled();

  document.elementFromPoint = input;
  const files = [{ name: 'a.svg', type: 'image/svg+xml', base64: btoa('<svg/>') }];
  await act(() => host.emit('files-dropped', { x: 1, y: 1, files }));
  await screen.findByText('a.svg: unsupported format');

  await user.click(button('Убрать image.png'));
  await user.click(button('Агент'));
  paste(image('a.png', 'image/png'));
  await screen.findByText('В режиме агента изображения не поддерживаются');
  expect(screen.queryByRole('img')).toBeNull();
});

test('the start-up prompt searches the web, and its history goes only with consent', async () => {
  const { host } = await show_chat('Ответ');
  const hit = (page: string) => ({ title: page, url: `https://example.com/${page}`, snippet: '' });
  host.answer({ web_search: () => [...'abcdef'].map(hit) });

  act(() => send_page_event('brivel-env', { BRIVEL_WEB: '1', BRIVEL_PROMPT: 'Вопрос' }));
  await screen.findByText('Ответ');
  await user.click(button('Ещё 2'));
  expect(screen.getAllByRole('link')).toHaveLength(6);

  await user.click(button('Очистить историю'));
  await user.keyboard('{Enter}');
  expect(host.calls('history_clear')).toEqual([]);

  await user.click(button('Очистить историю'));
  await user.click(button('Очистить'));
  expect(host.calls('history_clear')).toEqual([{ workspace: '/p' }]);
  expect(document.getElementById('start-screen')).toBeVisible();
});

test('the sign-in banner stays until signing in has worked', async () => {
  const { host } = await show_chat(fails('HTTP 401'));
  host.answer({ account_login_browser: fails('Браузер не открылся') });
  await user.type(input(), 'Вопрос{Enter}');

  await user.click(await screen.findByRole('button', { name: 'Войти' }));
  fireEvent.online(window);
  expect(screen.getByRole('alert')).toHaveTextContent('Браузер не открылся');

  host.answer({ account_login_browser: () => null });
  await user.click(button('Войти'));
  expect(screen.queryByRole('alert')).toBeNull();
});

test('signing out stops an agent that is still working', async () => {
  const { requests, stored_in, unmount } = await show_chat(held_reply().reply);
  await user.type(input(), '/agent работай{Enter}');
  await expect.poll(() => requests).toHaveLength(1);

  unmount();

  await expect.poll(() => stored_in('/p').at(-1)?.content).toContain('остановлено пользователем');
});
