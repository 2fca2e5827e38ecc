import { Link, Search, Terminal } from 'lucide-react';
import { AgentStepList } from '@/agent/server/AgentStepList';
import { type ChatMessage, zub_agent_name } from '@/chat/history/chat_message';
import { Avatar } from '@/kit/Avatar';
import { on_demand } from '@/kit/on_demand';
import { use_translate } from '@/state/translate';
import type { ToolStep } from '@/tools/model_tool';
import { split_agent_log } from './agent_log';
import { model_display_name } from './model_name';
import { SourcesList } from './SourcesList';
import { ThinkingIndicator } from './ThinkingIndicator';

/** The answer as it came, until the reader of Markdown arrives. */
const Markdown = on_demand(
  () => import('./Markdown').then((part) => part.Markdown),
  ({ text }) => <div className="prose-chat whitespace-pre-wrap break-words">{text}</div>,
);

function AuthorMark({ agent }: { agent?: string }) {
  if (agent !== zub_agent_name) return <Avatar name={agent || 'AI'} size={28} round />;

  return (
    <span className="grid size-7 shrink-0 place-items-center rounded-full border border-line2 bg-panel2">
      <Terminal size={13} />
    </span>
  );
}

function StepChips({ steps }: { steps: ToolStep[] }) {
  return (
    <ul className="flex flex-wrap gap-1.5 text-[11px] text-mute">
      {steps.map(({ label }, index) => {
        const Icon = label.startsWith('fetch') ? Link : Search;

        return (
          <li
            key={index}
            title={label}
            className="flex max-w-full items-center gap-1.5 rounded-full border border-line2 px-2 py-0.5"
          >
            <Icon size={11} className="shrink-0" />
            <span className="truncate">{label}</span>
          </li>
        );
      })}
    </ul>
  );
}

export function ReplyView({ message, growing }: { message: ChatMessage; growing: boolean }) {
  const t = use_translate();
  const { agent, model, agentSteps, steps, sources, startedAt } = message;
  const { log, answer } = split_agent_log(message);

  return (
    <article data-role="assistant" aria-busy={growing} className="flex gap-3">
      <AuthorMark agent={agent} />

      <div className="min-w-0 flex-1 space-y-1.5">
        <header className="truncate text-[12px] leading-7">
          <span className="font-medium">{agent}</span>
          {model && <span className="text-mute"> · {model_display_name(model)}</span>}
        </header>

        {agentSteps && <AgentStepList steps={agentSteps} />}
        {steps && <StepChips steps={steps} />}
        {log && (
          <pre className="whitespace-pre-wrap break-words border-line2 border-l pl-3 font-mono text-[11.5px] text-mute leading-relaxed">
            {log}
          </pre>
        )}

        {startedAt !== undefined && <ThinkingIndicator times={message} />}
        {growing && startedAt === undefined && answer === '' && (
          <p className="animate-pulse text-[12px] text-mute">{t('thinking')}…</p>
        )}

        {answer && <Markdown text={answer} growing={growing} />}
        {sources && <SourcesList hits={sources} />}
      </div>
    </article>
  );
}
