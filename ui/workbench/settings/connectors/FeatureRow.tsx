import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { Toggle } from '@/kit/Toggle';
import { Note } from '@/workbench/settings/blocks/notes';

interface Props {
  Icon?: LucideIcon;
  title: string;
  badge?: string;
  description: string;
  on: boolean;
  onChange(on: boolean): void;
  /** Shown under the description. */
  children?: ReactNode;
}

/** A connector or a skill, with its switch. */
export function FeatureRow({ Icon, title, badge, description, on, onChange, children }: Props) {
  return (
    <div className="flex items-start gap-3 py-4">
      {Icon && (
        <span className="grid size-[32px] shrink-0 place-items-center rounded-md border border-line2 text-fg/80">
          <Icon size={14} />
        </span>
      )}

      <div className="mr-5 min-w-0 flex-1 break-words">
        {title}
        {badge && (
          <span className="ml-2 whitespace-nowrap rounded border border-line2 px-1.5 py-px text-[10px] text-mute">
            {badge}
          </span>
        )}
        <Note className="mt-0.5">{description}</Note>
        {children && <div className="mt-2.5 flex items-center gap-2">{children}</div>}
      </div>

      <Toggle label={title} value={on} onChange={onChange} />
    </div>
  );
}
