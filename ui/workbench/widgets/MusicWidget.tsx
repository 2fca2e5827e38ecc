import { Music, Pause, Play, SkipBack, SkipForward } from 'lucide-react';
import type { ComponentProps } from 'react';
import type { MediaSnapshot } from '@/bridge/connector_records';
import { cx } from '@/kit/cx';
import { use_media_session } from './use_media_session';

function AdapterBadge({ adapter, mock }: MediaSnapshot) {
  return (
    <span
      title={
        mock
          ? 'Демо-адаптер — не подключён к реальному плееру'
          : `Системный медиасеанс (${adapter})`
      }
      className={cx(
        'ml-auto rounded border px-1.5 text-[10px]',
        mock ? 'border-warning/40 text-warning' : 'border-notice/40 text-notice',
      )}
    >
      {mock ? 'демо' : adapter}
    </span>
  );
}

function PlayerButton({ title, ...rest }: ComponentProps<'button'>) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      className="grid size-8 shrink-0 place-items-center rounded-full transition-colors enabled:hover:bg-hover disabled:opacity-25"
      {...rest}
    />
  );
}

function Player({ snapshot, error, loading, send }: ReturnType<typeof use_media_session>) {
  if (loading) return <p className="text-[12px] text-mute">Загрузка…</p>;
  if (!snapshot && error !== null) {
    return (
      <p role="alert" className="break-words text-[11px] text-error">
        {error}
      </p>
    );
  }
  if (!snapshot) return <p className="text-[12px] text-mute">Ничего не играет</p>;

  const { title, artist, source_app, mock, playing, capabilities } = snapshot;
  return (
    <>
      <p
        title={title ?? undefined}
        className={cx('truncate text-[13px]', title === null && 'text-mute')}
      >
        {title ?? 'Без названия'}
      </p>
      <p className="truncate text-[11.5px] text-mute">
        {artist ?? 'Неизвестный исполнитель'}
        {source_app !== '' && !mock && ` · ${source_app}`}
      </p>

      <div className="mt-1 flex items-center gap-1">
        <PlayerButton
          title="Назад"
          disabled={!capabilities.previous}
          onClick={() => send('previous')}
        >
          <SkipBack size={14} />
        </PlayerButton>
        <PlayerButton
          title={playing ? 'Пауза' : 'Воспроизвести'}
          disabled={!(playing ? capabilities.pause : capabilities.play)}
          onClick={() => send('toggle')}
        >
          {playing ? <Pause size={15} /> : <Play size={15} />}
        </PlayerButton>
        <PlayerButton title="Вперёд" disabled={!capabilities.next} onClick={() => send('next')}>
          <SkipForward size={14} />
        </PlayerButton>
        {error !== null && (
          <span title={error} className="truncate text-[10px] text-error">
            {error}
          </span>
        )}
      </div>
    </>
  );
}

export function MusicWidget({ compact }: { compact: boolean }) {
  const session = use_media_session();

  return (
    <section
      aria-label="Музыка"
      className={cx('rounded-xl border border-line2 bg-bg', compact ? 'p-2' : 'p-3')}
    >
      <header className="mb-1 flex items-center gap-1.5 text-[11px] text-mute">
        <Music size={12} />
        Музыка
        {session.snapshot && <AdapterBadge {...session.snapshot} />}
      </header>
      <Player {...session} />
    </section>
  );
}
