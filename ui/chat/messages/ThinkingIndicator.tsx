import { useEffect, useState } from 'react';
import type { ReplyTimes } from '@/chat/history/chat_message';
import { use_translate } from '@/state/translate';
import { phase_text, thinking_phase } from './thinking_phase';

const tick_ms = 250;
const dot_delays_ms = [0, 150, 300];

export function ThinkingIndicator({ times }: { times: ReplyTimes }) {
  const t = use_translate();
  const [now, set_now] = useState(Date.now);

  const state = thinking_phase(times, now);
  const is_waiting = state.phase === 'boot' || state.phase === 'think';

  useEffect(() => {
    if (!is_waiting) return;

    const timer = setInterval(() => set_now(Date.now()), tick_ms);
    return () => clearInterval(timer);
  }, [is_waiting]);

  if (state.phase === 'none') return null;
  if (!is_waiting) return <p className="text-[12px] text-mute">{phase_text(state, t)}</p>;

  return (
    <p className="flex animate-pulse items-center gap-1 text-[12px] text-mute">
      <span className="mr-1">{phase_text(state, t)}</span>
      {dot_delays_ms.map((delay) => (
        <span
          key={delay}
          className="size-1 animate-bounce rounded-full bg-mute"
          style={{ animationDelay: `${delay}ms` }}
        />
      ))}
    </p>
  );
}
