import { ArrowLeft, type LucideIcon } from 'lucide-react';
import type { ComponentProps } from 'react';
import { cx } from '@/kit/cx';
import { scroll_into_view } from '@/kit/scroll_into_view';
import { use_escape_key } from '@/kit/use_window_event';
import { use_pair_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { grouped_sections, type Section, section_or_first } from './sections';

function leave_settings() {
  WorkspaceStore.setState({ view: 'files' });
}

function leave_on_escape(event: KeyboardEvent) {
  const is_taken = event.defaultPrevented || document.querySelector('[role="dialog"]') !== null;
  if (!is_taken) leave_settings();
}

interface ListButtonProps extends ComponentProps<'button'> {
  Icon: LucideIcon;
  current?: boolean;
}

function ListButton({ Icon, current = false, children, ...rest }: ListButtonProps) {
  return (
    <button
      ref={current ? scroll_into_view : undefined}
      type="button"
      aria-current={current ? 'page' : undefined}
      className={cx(
        'row flex w-full items-center gap-2.5 rounded-lg px-2.5',
        current ? 'bg-fg/[.08] text-fg' : 'text-fg/70 hover:bg-hover hover:text-fg',
      )}
      {...rest}
    >
      <Icon size={14} strokeWidth={1.7} className="shrink-0" />
      {children}
    </button>
  );
}

function SectionList({ shown }: { shown: Section }) {
  const t = use_pair_translate();

  return (
    <nav
      aria-label={t('Разделы настроек', 'Settings sections')}
      className="w-64 min-w-[256px] shrink-0 select-none overflow-y-auto whitespace-nowrap border-line border-r bg-panel p-3"
    >
      <ListButton id="settings-back" Icon={ArrowLeft} onClick={leave_settings}>
        {t('Назад к работе', 'Back to work')}
      </ListButton>

      {grouped_sections().map((group) => (
        <div key={group.en} className="mt-3">
          <div className="px-2.5 pb-1 text-[11px] text-mute">{t(group.ru, group.en)}</div>
          {group.sections.map(({ id, Icon, ru, en }) => (
            <ListButton
              key={id}
              data-section={id}
              Icon={Icon}
              current={id === shown.id}
              onClick={() => WorkspaceStore.setState({ settingsSection: id })}
            >
              {t(ru, en)}
            </ListButton>
          ))}
        </div>
      ))}
    </nav>
  );
}

export function SettingsPage() {
  const t = use_pair_translate();
  const shown = WorkspaceStore((state) => section_or_first(state.settingsSection));

  use_escape_key(leave_on_escape);

  return (
    <div id="settings-page" className="flex min-h-0 flex-1 border-line border-t">
      <SectionList shown={shown} />

      {/* The key makes each section start scrolled to its top. */}
      <div key={shown.id} className="min-w-0 flex-1 overflow-y-auto">
        <div className="mx-auto max-w-[820px] px-10 py-10">
          <h1 className="mb-7 font-semibold text-[26px] tracking-tight">{t(shown.ru, shown.en)}</h1>
          <shown.Content />
        </div>
      </div>
    </div>
  );
}
