import type { ModelTool } from '@/bridge/chat_records';
import { make_tool } from './model_tool';

export interface ConnectorDef {
  id: string;
  name: string;
  defaultEnabled: boolean;
  /** For the settings page; the model reads the tool's own description. */
  description: string;
  tool: ModelTool;
}

export interface ConnectorSwitches {
  connectors: Record<string, boolean>;
}

export const builtin_connectors: ConnectorDef[] = [
  {
    id: 'web_search',
    name: 'Веб-поиск',
    defaultEnabled: true,
    description:
      'Ищет свежую информацию в интернете через SearXNG (запасной вариант — провайдер из раздела «Веб-поиск»).',
    tool: make_tool(
      'web_search',
      'Поиск в интернете. Возвращает заголовки, URL и фрагменты. Используй для свежих фактов, новостей, документации и всего, чего ты можешь не знать. В ответе ставь Markdown-ссылки [название](URL) на использованные результаты.',
      {
        query: { type: 'string', description: 'Поисковый запрос' },
        count: { type: 'integer', description: 'Сколько результатов, 1-10' },
      },
      ['query'],
    ),
  },
  {
    id: 'fetch_url',
    name: 'Загрузка страницы',
    defaultEnabled: true,
    description:
      'Открывает страницу по ссылке и читает её текст. Только публичные адреса, локальная сеть закрыта.',
    tool: make_tool(
      'fetch_url',
      'Загружает публичную веб-страницу по URL и возвращает её читаемый текст. Используй после web_search, чтобы прочитать результат.',
      { url: { type: 'string', description: 'Полный URL (http/https)' } },
      ['url'],
    ),
  },
  {
    id: 'calculator',
    name: 'Калькулятор',
    defaultEnabled: true,
    description:
      'Точно считает арифметику: + − × ÷, степени, скобки, sqrt, sin, cos, log и константы pi, e.',
    tool: make_tool(
      'calculator',
      'Точно вычисляет математическое выражение. Поддерживает + - * / % ^, скобки, sqrt, sin, cos, tan, abs, ln, log, exp, round, floor, ceil, pi, e. Используй для любых вычислений.',
      { expression: { type: 'string', description: 'Выражение, например (2+3)*sqrt(16)' } },
      ['expression'],
    ),
  },
  {
    id: 'datetime',
    name: 'Дата и время',
    defaultEnabled: true,
    description: 'Сообщает текущие дату, время и день недели в нужном часовом поясе.',
    tool: make_tool(
      'get_datetime',
      'Возвращает текущие дату, время и день недели. Параметр timezone — IANA-зона (по умолчанию Europe/Moscow).',
      { timezone: { type: 'string', description: 'Например Europe/Moscow, Asia/Tokyo, UTC' } },
    ),
  },
];

export function connector_enabled(store: ConnectorSwitches, connector: ConnectorDef): boolean {
  return store.connectors[connector.id] ?? connector.defaultEnabled;
}

function enabled_connectors(store: ConnectorSwitches): ConnectorDef[] {
  return builtin_connectors.filter((connector) => connector_enabled(store, connector));
}

export function connector_tools(store: ConnectorSwitches): ModelTool[] {
  return enabled_connectors(store).map((connector) => connector.tool);
}

export function is_tool_enabled(store: ConnectorSwitches, name: string): boolean {
  return connector_tools(store).some((tool) => tool.function.name === name);
}

/** Whether or not its connector is switched on. */
export function is_connector_tool(name: string): boolean {
  return builtin_connectors.some((connector) => connector.tool.function.name === name);
}
