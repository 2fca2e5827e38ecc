import { useEffect, useState } from 'react';
import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';
import { type Model, selectable_models } from './catalog';

/** The models that the service offers now; every selectable one while that is unknown. */
export function use_live_models(): { models: Model[]; live: boolean } {
  const [offered, set_offered] = useState<string[]>([]);

  useEffect(() => {
    host_invoke('zub_models').then(set_offered, ignore_failure);
  }, []);

  if (offered.length === 0) return { models: selectable_models, live: false };
  return { models: selectable_models.filter((model) => offered.includes(model.id)), live: true };
}
