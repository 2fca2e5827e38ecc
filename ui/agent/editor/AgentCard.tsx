import { ChevronRight } from 'lucide-react';
import { Avatar } from '@/kit/Avatar';
import { cx } from '@/kit/cx';
import type { Agent } from '@/state/agents';
import { WorkspaceStore } from '@/state/workspace_store';
import { AgentForm } from './AgentForm';

interface Props {
  agent: Agent;
  expanded: boolean;
  onToggle(): void;
  onDelete(): void;
}

export function AgentCard({ agent, expanded, onToggle, onDelete }: Props) {
  const provider = WorkspaceStore((state) =>
    state.providers.find(({ id }) => id === agent.providerId),
  );

  return (
    <div className={cx('rounded-lg border', expanded ? 'border-line2 bg-panel2' : 'border-line')}>
      <button
        type="button"
        aria-expanded={expanded}
        onClick={onToggle}
        className="block w-full p-2.5 text-left"
      >
        <span className="flex items-center gap-2.5">
          <Avatar name={agent.name} size={28} />
          <span className="min-w-0 flex-1">
            <span className="block truncate text-[12.5px]">{agent.name}</span>
            <span className="block truncate text-[11px] text-mute">
              {provider?.name} · {agent.model}
            </span>
          </span>
          <ChevronRight
            size={13}
            className={cx('shrink-0 text-mute transition-transform', expanded && 'rotate-90')}
          />
        </span>

        {!expanded && (
          <span className="mt-2 flex flex-wrap gap-1 text-[10.5px] text-mute empty:hidden">
            {agent.tools.map((tag) => (
              <span key={tag} className="rounded bg-hover px-1.5 py-px">
                {tag}
              </span>
            ))}
          </span>
        )}
      </button>

      {expanded && <AgentForm agent={agent} onDelete={onDelete} />}
    </div>
  );
}
