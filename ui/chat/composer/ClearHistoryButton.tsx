import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import { clear_conversation } from '@/chat/history/conversation';
import { Button } from '@/kit/Button';
import { IconButton } from '@/kit/IconButton';
import { Modal } from '@/kit/Modal';
import { use_translate } from '@/state/translate';

const question = 'Очистить историю чата?';

function ConfirmClear({ onClose }: { onClose(): void }) {
  function confirm() {
    onClose();
    clear_conversation();
  }

  return (
    <Modal
      id="confirm-clear"
      label={question}
      onEscape={onClose}
      onBackdropClick={onClose}
      className="w-[400px] p-5 text-[13px]"
    >
      <h2 id="confirm-clear-title" className="font-medium">
        {question}
      </h2>
      <p className="mt-1.5 text-[12.5px] text-mute">
        Сообщения этого проекта будут удалены без возможности восстановления.
      </p>

      <div className="mt-4 flex justify-end gap-2">
        <Button autoFocus onClick={onClose}>
          Отмена
        </Button>
        <Button id="confirm-clear-ok" variant="danger" onClick={confirm}>
          Очистить
        </Button>
      </div>
    </Modal>
  );
}

export function ClearHistoryButton() {
  const t = use_translate();
  const [is_asking, set_asking] = useState(false);

  return (
    <>
      <IconButton title={t('clearHistory')} onClick={() => set_asking(true)}>
        <Trash2 size={15} />
      </IconButton>
      {is_asking && <ConfirmClear onClose={() => set_asking(false)} />}
    </>
  );
}
