// A scripted run of the server agent, for work on its view without the service.
import { random_id } from '@/base/random_id';
import type { AgentEvent } from './agent_events';

const pause_ms = 350;
const page_address = 'https://example.com';

const picture = `<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="800" font-family="sans-serif">
<rect width="1280" height="800" fill="#16181d"/>
<rect x="40" y="40" width="1200" height="56" rx="10" fill="#262a33"/>
<text x="64" y="76" font-size="24" fill="#9aa3b2">${page_address}</text>
<text x="64" y="260" font-size="56" fill="#e6e6e6">Example Domain</text>
<text x="64" y="320" font-size="26" fill="#9aa3b2">Mock screenshot (agent mock mode)</text>
</svg>`;

const mock_screenshot = `data:image/svg+xml;utf8,${encodeURIComponent(picture)}`;

const shell = { type: 'tool', id: 't1', name: 'shell' };
const browser = { type: 'tool', id: 't2', name: 'browser_open' };
const shot = { type: 'tool', id: 't3', name: 'screenshot' };

const mock_agent_events = (model: string): AgentEvent[] => [
  { type: 'mode', mode: 'agent', model },
  { type: 'think', v: 'Нужно проверить окружение и открыть страницу.' },
  {
    ...shell,
    status: 'start',
    label: 'Выполняю команду…',
    detail: 'uname -a && python3 --version',
  },
  { type: 'tool_output', id: 't1', text: 'Linux sandbox 6.8.0 x86_64 GNU/Linux\nPython 3.12.3\n' },
  { ...shell, status: 'done', label: 'Команда выполнена' },
  { ...browser, status: 'start', label: 'Открываю страницу…', detail: page_address },
  { ...browser, status: 'done', label: 'Страница открыта' },
  { ...shot, status: 'start', label: 'Делаю снимок экрана…' },
  { type: 'image', id: 't3', url: mock_screenshot, w: 1280, h: 800 },
  { ...shot, status: 'done', label: 'Снимок готов' },
  {
    type: 'delta',
    v: 'Готово: в песочнице Linux 6.8 и Python 3.12, страница example.com открылась, снимок экрана выше.',
  },
  { type: 'done' },
];

export function agent_mock_enabled(): boolean {
  try {
    return localStorage.getItem('zub.agentMock') === '1';
  } catch {
    return false;
  }
}

export async function run_mock_agent_stream(
  on_event: (event: AgentEvent) => void,
  signal: AbortSignal,
  model: string,
  chat_id?: string,
): Promise<void> {
  const greeting = chat_id ? [] : [{ type: 'chat', id: `mock-${random_id(8)}` }];

  for (const event of [...greeting, ...mock_agent_events(model)]) {
    await new Promise((resume) => setTimeout(resume, pause_ms));
    if (signal.aborted) return;

    on_event(event);
  }
}
