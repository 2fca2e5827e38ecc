import { CircleAlert, X } from 'lucide-react';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { IconButton } from '@/kit/IconButton';
import { BannerStore, show_banner } from './sending/banner';
import { run_banner_action } from './sending/banner_action';

export function ErrorBanner() {
  const { banner, busy } = BannerStore();
  if (!banner) return null;

  return (
    <div
      id="error-banner"
      role="alert"
      data-kind={banner.kind}
      className="flex items-center gap-2 rounded-lg border border-line2 bg-panel2 py-1.5 pr-1.5 pl-3 text-[12.5px]"
    >
      <CircleAlert
        size={14}
        className={cx('shrink-0', banner.kind === 'cut' ? 'text-mute' : 'text-error')}
      />
      <span title={banner.text} className="min-w-0 flex-1 truncate">
        {banner.text}
      </span>

      <Button
        id="error-banner-action"
        size="small"
        disabled={busy}
        onClick={() => run_banner_action(banner)}
      >
        {banner.action}
      </Button>
      <IconButton id="error-banner-close" title="Закрыть" onClick={() => show_banner(null)}>
        <X size={13} />
      </IconButton>
    </div>
  );
}
