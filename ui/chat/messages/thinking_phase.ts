import type { ReplyTimes } from '@/chat/history/chat_message';
import type { Translate } from '@/state/translate';

export interface ThinkingPhase {
  /** "boot" lasts until the first token, "think" until something is visible. */
  phase: 'boot' | 'think' | 'thought' | 'none';
  seconds: number;
}

const seconds_between = (from: number, to: number) => Math.max(0, Math.round((to - from) / 1000));

export function thinking_phase(times: ReplyTimes, now: number): ThinkingPhase {
  const end = times.contentAt ?? times.endedAt;
  if (times.firstTokenAt === undefined) {
    return { phase: end === undefined ? 'boot' : 'none', seconds: 0 };
  }

  const seconds = seconds_between(times.firstTokenAt, end ?? now);
  if (end === undefined) return { phase: 'think', seconds };
  return { phase: seconds > 0 ? 'thought' : 'none', seconds };
}

export function phase_text({ phase, seconds }: ThinkingPhase, t: Translate): string {
  if (phase === 'boot') return t('bootingMachine');
  // A "thought" of no seconds is not shown, so only the first moments of thinking come here.
  if (seconds === 0) return 'Думаю…';

  return t(phase === 'think' ? 'thinkingFor' : 'thoughtFor').replace('{n}', String(seconds));
}
