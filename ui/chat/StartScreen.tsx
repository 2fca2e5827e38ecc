import { Bot, Bug, CalendarDays, CodeXml, Folder } from 'lucide-react';
import { base_name } from '@/base/paths';
import { Button } from '@/kit/Button';
import { Logo } from '@/kit/Logo';
import { open_folder } from '@/state/projects';
import { WorkspaceStore } from '@/state/workspace_store';
import { Composer } from './composer/Composer';
import { ComposerStore } from './composer/composer_store';
import { focus_chat } from './composer/focus_chat';
import { ErrorBanner } from './ErrorBanner';
import { greeting_for } from './greeting';

const quick_actions = [
  {
    label: 'Сводка за неделю',
    prompt: 'Сделай сводку изменений в проекте за последнюю неделю.',
    Icon: CalendarDays,
  },
  { label: 'Исправить ошибку', prompt: 'Найди и исправь ошибку: ', Icon: Bug },
  { label: 'Объяснить код', prompt: 'Объясни, как устроен код в открытом файле.', Icon: CodeXml },
  { label: 'Фоновая задача', prompt: '/agent ', Icon: Bot },
];

function suggest(input: string) {
  ComposerStore.setState({ input });
  focus_chat();
}

export function StartScreen() {
  const project = WorkspaceStore((state) => state.workspace);

  return (
    <div id="start-screen" className="flex h-full overflow-y-auto px-5 pt-6 pb-16">
      <div className="m-auto w-full max-w-[760px] space-y-3">
        <div className="flex justify-center opacity-15">
          <Logo size={64} />
        </div>
        <h1 id="start-greeting" className="pb-4 text-center font-medium text-[24px] tracking-tight">
          {greeting_for(new Date().getHours())}
        </h1>

        <ErrorBanner />

        <div className="rounded-2xl bg-hover">
          <button
            id="start-project"
            type="button"
            title={project ?? undefined}
            onClick={open_folder}
            className="flex h-9 max-w-full items-center gap-2 px-4 text-[12px] text-fg/70 hover:text-fg"
          >
            <Folder size={13} className="shrink-0" />
            <span className="truncate">{project ? base_name(project) : 'Выбрать проект'}</span>
          </button>
          <Composer />
        </div>

        <div id="quick-actions" className="flex flex-wrap justify-center gap-2 pt-2">
          {quick_actions.map(({ label, prompt, Icon }) => (
            <Button key={label} className="text-[12px] text-fg/80" onClick={() => suggest(prompt)}>
              <Icon size={13} className="text-mute" />
              {label}
            </Button>
          ))}
        </div>
      </div>
    </div>
  );
}
