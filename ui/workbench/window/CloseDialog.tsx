import { useEffect, useState } from 'react';
import { listen_page_event } from '@/base/page_events';
import { host_listen } from '@/bridge/host';
import { Button } from '@/kit/Button';
import { Modal } from '@/kit/Modal';
import { SettingsStore } from '@/state/settings_store';
import { count_unsaved } from '@/state/tabs';
import { WorkspaceStore } from '@/state/workspace_store';
import { type CloseDecision, close_decision, perform_close } from './close_flow';

/** The only way to close the main window: the host hands every close request to the page. */
export function CloseDialog() {
  const [open, set_open] = useState(false);
  const [remember, set_remember] = useState(false);
  const unsaved = WorkspaceStore((state) => count_unsaved(state.tabs));
  const close_action = SettingsStore((state) => state.closeAction);

  useEffect(() => {
    function on_request() {
      const decision = close_decision(close_action, unsaved);
      if (decision) perform_close(decision);
      else set_open(true);
    }

    const stop_page = listen_page_event('zub-close', on_request);
    const stop_host = host_listen('zub-close-requested', on_request);
    return () => {
      stop_page();
      stop_host();
    };
  }, [close_action, unsaved]);

  if (!open) return null;

  const cancel = () => set_open(false);

  function choose(decision: CloseDecision) {
    set_open(false);
    if (remember) SettingsStore.getState().update({ closeAction: decision });
    perform_close(decision);
  }

  return (
    <Modal
      label="Закрыть Zub Zido"
      onEscape={cancel}
      backdrop="z-[60] items-center bg-black/40"
      className="w-[420px] p-5"
    >
      <h2 className="font-medium">Закрыть Zub Zido?</h2>
      <p className="mt-1.5 text-[12.5px] text-mute">
        {unsaved > 0
          ? `Несохранённых файлов: ${unsaved}. При выходе изменения пропадут.`
          : 'Можно свернуть в трей — Quick Panel и хоткей продолжат работать.'}
      </p>

      <label className="mt-4 flex w-fit items-center gap-2 text-[12px] text-mute">
        <input type="checkbox" checked={remember} onChange={() => set_remember(!remember)} />
        Запомнить выбор
      </label>

      <div className="mt-4 flex justify-end gap-2">
        <Button onClick={cancel}>Отмена</Button>
        <Button variant="danger" onClick={() => choose('quit')}>
          Выйти
        </Button>
        <Button variant="accent" autoFocus onClick={() => choose('hide')}>
          Свернуть в трей
        </Button>
      </div>
    </Modal>
  );
}
