import { ignore_failure } from '@/base/errors';
import { host_channel } from './channel';

export type WindowLabel = 'main' | 'quick';

/** A window that refuses, or is not there, simply stays as it was. */
const operation = (name: string) => async (label?: WindowLabel) => {
  await host_channel().invoke(`window.${name}`, { label }).catch(ignore_failure);
};

/** Each acts on the page's own window unless it is given a label, and never fails. */
export const HostWindow = {
  minimize: operation('minimize'),
  maximize: operation('maximize'),
  toggle_maximize: operation('toggle_maximize'),
  show: operation('show'),
  hide: operation('hide'),
  set_focus: operation('set_focus'),
  start_dragging: operation('start_dragging'),

  async is_focused(label?: WindowLabel): Promise<boolean> {
    const answer = host_channel().invoke('window.is_focused', { label });
    return (await answer.catch(ignore_failure)) === true;
  },
};
