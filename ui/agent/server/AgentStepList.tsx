import {
  Check,
  ChevronRight,
  Globe,
  Image,
  Keyboard,
  MousePointerClick,
  Terminal,
  X,
} from 'lucide-react';
import { useState } from 'react';
import { cx } from '@/kit/cx';
import { Spinner } from '@/kit/Spinner';
import { use_translate } from '@/state/translate';
import { AgentShot } from './AgentShot';
import type { AgentStep } from './agent_steps';
import { ShotViewer } from './ShotViewer';

const icons = new Map([
  ['browser_open', Globe],
  ['browser_click', MousePointerClick],
  ['browser_type', Keyboard],
  ['screenshot', Image],
]);

const status_marks = {
  start: <Spinner />,
  done: <Check size={13} className="shrink-0 text-success" />,
  error: <X size={13} className="shrink-0 text-error" />,
};

function StepRow({ step, onOpenShot }: { step: AgentStep; onOpenShot(src: string): void }) {
  const t = use_translate();
  const [open, set_open] = useState(false);
  const Icon = icons.get(step.name) ?? Terminal;

  return (
    <li data-step={step.status} className="space-y-1.5 px-3 py-1.5">
      <div className="flex items-center gap-2 text-mute">
        {status_marks[step.status]}
        <Icon size={13} className="shrink-0" />
        <span className="truncate text-fg/90">{step.label}</span>
        <span title={step.detail} className="min-w-0 flex-1 truncate font-mono text-[11px]">
          {step.detail}
        </span>

        {step.output && (
          <button
            type="button"
            aria-expanded={open}
            onClick={() => set_open(!open)}
            className="flex shrink-0 items-center gap-0.5 hover:text-fg"
          >
            <ChevronRight size={12} className={cx('transition-transform', open && 'rotate-90')} />
            {t('agentOutput')}
          </button>
        )}
      </div>

      {open && (
        <pre className="max-h-56 overflow-auto rounded-md border border-line bg-bg p-2 font-mono text-[11px] text-fg/80">
          {step.output}
        </pre>
      )}
      {step.images && (
        <div className="flex flex-wrap items-start gap-2 pb-1">
          {step.images.map((img, index) => (
            <AgentShot key={index} img={img} onOpen={onOpenShot} />
          ))}
        </div>
      )}
    </li>
  );
}

export function AgentStepList({ steps }: { steps: AgentStep[] }) {
  const [shot, set_shot] = useState<string | null>(null);
  if (steps.length === 0) return null;

  return (
    <>
      <ul className="rounded-lg border border-line py-1 text-[12px]">
        {steps.map((step) => (
          <StepRow key={step.id} step={step} onOpenShot={set_shot} />
        ))}
      </ul>
      {shot && <ShotViewer src={shot} onClose={() => set_shot(null)} />}
    </>
  );
}
