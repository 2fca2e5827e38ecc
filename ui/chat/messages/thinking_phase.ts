import type { ReplyTimes } from '@/chat/history/chat_message';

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
