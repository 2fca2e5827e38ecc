import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';
import { canonical_model_id } from '@/state/catalog';

export interface Typing {
  text: string;
  hasImage: boolean;
  busy: boolean;
  signedIn: boolean;
  model: string;
}

const stays_warm_ms = 150_000;

const last_warmed = new Map<string, number>();

/** Has the service load the model while the user is still typing. True when it was asked to. */
export function warm_model({ text, hasImage, busy, signedIn, model }: Typing): boolean {
  if (busy || !signedIn || hasImage || text.trim() === '') return false;

  const id = canonical_model_id(model);
  const last = last_warmed.get(id);
  if (last !== undefined && Date.now() - last < stays_warm_ms) return false;

  last_warmed.set(id, Date.now());
  host_invoke('zub_warm', { model: id }).catch(ignore_failure);
  return true;
}
