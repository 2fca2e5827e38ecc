import { ignore_failure } from '@/base/errors';
import { send_page_event } from '@/base/page_events';
import { host_invoke } from '@/bridge/host';
import { HostWindow } from '@/bridge/host_window';

export type CloseDecision = 'hide' | 'quit';

export function request_close(): void {
  send_page_event('zub-close');
}

/** Null means that the user has to be asked. */
export function close_decision(close_action: string, unsaved: number): CloseDecision | null {
  if (close_action === 'hide') return 'hide';
  if (close_action === 'quit' && unsaved === 0) return 'quit';
  return null;
}

export function perform_close(decision: CloseDecision): void {
  if (decision === 'hide') HostWindow.hide();
  else host_invoke('app_quit').catch(ignore_failure);
}
