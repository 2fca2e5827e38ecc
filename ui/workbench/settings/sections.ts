import {
  Box,
  Code,
  Cpu,
  CreditCard,
  Globe,
  Info,
  Keyboard,
  type LucideIcon,
  Monitor,
  Palette,
  Settings,
  Shield,
  SquareTerminal,
  Users,
  Wrench,
} from 'lucide-react';
import type { ComponentType } from 'react';
import { AccountPanel } from '@/workbench/account/AccountPanel';
import { AboutSettings } from './AboutSettings';
import { AgentsSettings } from './AgentsSettings';
import { AppearanceSettings } from './AppearanceSettings';
import { ConnectorsSkillsSettings } from './connectors/ConnectorsSkillsSettings';
import { DesktopSettings } from './DesktopSettings';
import { EditorSettings } from './EditorSettings';
import { GeneralSettings } from './GeneralSettings';
import { KeybindingsSettings } from './KeybindingsSettings';
import { LocalAgentSettings } from './LocalAgentSettings';
import { ModelsSettings } from './ModelsSettings';
import { PrivacySettings } from './PrivacySettings';
import { TerminalSettings } from './TerminalSettings';
import { WebSearchSettings } from './WebSearchSettings';

export interface Section {
  id: string;
  Icon: LucideIcon;
  ru: string;
  en: string;
  Content: ComponentType;
}

function section(id: string, Icon: LucideIcon, ru: string, en: string, Content: ComponentType) {
  return { id, Icon, ru, en, Content };
}

export const settings_sections: [Section, ...Section[]] = [
  section('general', Settings, 'Основные', 'General', GeneralSettings),
  section('appearance', Palette, 'Внешний вид', 'Appearance', AppearanceSettings),
  section('editor', Code, 'Редактор', 'Editor', EditorSettings),
  section('terminal', SquareTerminal, 'Терминал', 'Terminal', TerminalSettings),
  // Error texts send the user to «Настройки → Подписка», so this title must not change alone.
  section('subscription', CreditCard, 'Подписка', 'Subscription', AccountPanel),
  section('models', Cpu, 'Модели', 'Models', ModelsSettings),
  section('agents', Users, 'Агенты', 'Agents', AgentsSettings),
  section(
    'connectors-skills',
    Wrench,
    'Коннекторы и скиллы',
    'Connectors & skills',
    ConnectorsSkillsSettings,
  ),
  section('web', Globe, 'Веб-поиск', 'Web search', WebSearchSettings),
  section('agent', Box, 'Zub Agent', 'Zub Agent', LocalAgentSettings),
  section('keys', Keyboard, 'Сочетания клавиш', 'Keybindings', KeybindingsSettings),
  section('desktop', Monitor, 'Окно и трей', 'Window & tray', DesktopSettings),
  section('privacy', Shield, 'Данные и приватность', 'Privacy & Data', PrivacySettings),
  section('about', Info, 'О программе', 'About', AboutSettings),
];

const settings_groups = [
  {
    ru: 'Основное',
    en: 'Basics',
    ids: ['general', 'appearance', 'editor', 'terminal', 'keys', 'desktop', 'subscription'],
  },
  {
    ru: 'Возможности агента',
    en: 'Agent capabilities',
    ids: ['models', 'agents', 'agent', 'connectors-skills', 'web'],
  },
  { ru: 'Данные', en: 'Data', ids: ['privacy'] },
];

function find_section(id: string): Section | undefined {
  return settings_sections.find((entry) => entry.id === id);
}

export function section_or_first(id: string): Section {
  return find_section(id) ?? settings_sections[0];
}

/** A section that no group names goes to the end of the last group. */
export function grouped_sections() {
  const named = settings_groups.flatMap((group) => group.ids);
  const ungrouped = settings_sections.filter(({ id }) => !named.includes(id));

  return settings_groups.map((group) => {
    const own = group.ids.flatMap((id) => find_section(id) ?? []);
    const is_last = group === settings_groups.at(-1);
    return { ...group, sections: is_last ? [...own, ...ungrouped] : own };
  });
}
