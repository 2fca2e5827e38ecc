import { expect, test } from 'vitest';
import { SettingsStore } from '@/state/settings_store';
import { translate } from '@/state/translate';
import { phase_text, type ThinkingPhase, thinking_phase } from './thinking_phase';

test.each([
  [{}, 'boot', 0],
  [{ firstTokenAt: 1000 }, 'think', 9],
  [{ firstTokenAt: 1000, contentAt: 3600, endedAt: 9000 }, 'thought', 3],
  [{ firstTokenAt: 1000, endedAt: 5000 }, 'thought', 4],
  [{ firstTokenAt: 1000, contentAt: 1400 }, 'none', 0],
  [{ endedAt: 5000 }, 'none', 0],
])('at the tenth second, %j is %s', (times, phase, seconds) => {
  expect(thinking_phase(times, 10_000)).toEqual({ phase, seconds });
});

test.each<[ThinkingPhase, string]>([
  [{ phase: 'boot', seconds: 0 }, 'Starting the machine…'],
  [{ phase: 'think', seconds: 0 }, 'Думаю…'],
  [{ phase: 'think', seconds: 2 }, 'Thinking for 2s'],
  [{ phase: 'thought', seconds: 3 }, 'Thought for 3s'],
])('in English, %j reads %s', (phase, text) => {
  SettingsStore.setState({ language: 'en' });
  expect(phase_text(phase, translate)).toBe(text);
});
