import { X } from 'lucide-react';
import { createPortal } from 'react-dom';
import { IconButton } from '@/kit/IconButton';
import { Modal } from '@/kit/Modal';
import { use_translate } from '@/state/translate';

/** Drawn on the body, since the conversation confines whatever lies inside it. */
export function ShotViewer({ src, onClose }: { src: string; onClose(): void }) {
  const t = use_translate();

  return createPortal(
    <Modal
      label={t('agentShot')}
      onEscape={onClose}
      onBackdropClick={onClose}
      backdrop="z-50 items-center bg-black/85"
    >
      <img src={src} alt={t('agentShot')} className="max-h-[88vh] rounded-[inherit]" />
      {/* Below the title bar, so that a second click cannot close the window. */}
      <IconButton title={t('agentClose')} onClick={onClose} className="fixed top-14 right-5 bg-bg">
        <X size={15} />
      </IconButton>
    </Modal>,
    document.body,
  );
}
