import { useEffect } from 'react';
import { use_request } from '@/kit/use_request';
import { use_translate } from '@/state/translate';
import type { AgentImage } from './agent_steps';
import { fetch_agent_image, is_data_url } from './screenshots';

// In pixels, not in the interface's size: a larger font makes no picture larger.
const thumbnail_width = 'w-[224px]';

interface Props {
  img: AgentImage;
  onOpen(data_url: string): void;
}

export function AgentShot({ img, onOpen }: Props) {
  const t = use_translate();
  const { value, error, track } = use_request<string>();

  useEffect(() => {
    track(fetch_agent_image(img.url));
  }, [img.url, track]);

  if (error !== null) return <p className="text-error">{t('agentShotFailed')}</p>;

  const data_url = is_data_url(img.url) ? img.url : value;
  const aspectRatio = img.w && img.h ? `${img.w} / ${img.h}` : undefined;
  if (!data_url) {
    return (
      <div
        className={`${thumbnail_width} aspect-video animate-pulse rounded-lg bg-hover`}
        style={{ aspectRatio }}
      />
    );
  }

  return (
    <button
      type="button"
      title={t('agentShotOpen')}
      onClick={() => onOpen(data_url)}
      className="cursor-zoom-in overflow-hidden rounded-lg border border-line2 transition hover:border-fg/40"
    >
      <img
        src={data_url}
        alt={t('agentShot')}
        className={thumbnail_width}
        style={{ aspectRatio }}
      />
    </button>
  );
}
