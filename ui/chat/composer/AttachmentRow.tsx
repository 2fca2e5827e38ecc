import { X } from 'lucide-react';
import { selected_model } from '@/chat/sending/selection';
import { IconButton } from '@/kit/IconButton';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { remove_image, set_notice } from './attachments';
import { ComposerStore } from './composer_store';

export function AttachmentRow() {
  const t = use_translate();
  const attachments = ComposerStore((state) => state.attachments);
  const notice = ComposerStore((state) => state.notice);
  const has_vision = WorkspaceStore((state) => selected_model(state).vision);
  if (attachments.length === 0 && notice === '') return null;

  return (
    <div
      id="chat-attachments"
      className="flex flex-wrap items-center gap-2 px-4 pt-3 text-[11.5px]"
    >
      {attachments.map((image, index) => (
        <div key={index} className="relative">
          <img
            src={image.dataUrl}
            alt={image.name}
            className="size-14 rounded-[10px] border border-line2 object-cover"
          />
          <button
            type="button"
            aria-label={`Убрать ${image.name}`}
            onClick={() => remove_image(image)}
            className="absolute -top-1.5 -right-1.5 grid size-4 place-items-center rounded-full bg-fg text-bg"
          >
            <X size={10} />
          </button>
        </div>
      ))}

      {attachments.length > 0 && !has_vision && <p className="text-mute">{t('visionNote')}</p>}

      {notice !== '' && (
        <p role="alert" className="flex items-center gap-1 text-error">
          {notice}
          <IconButton title="Закрыть" onClick={() => set_notice('')}>
            <X size={12} />
          </IconButton>
        </p>
      )}
    </div>
  );
}
