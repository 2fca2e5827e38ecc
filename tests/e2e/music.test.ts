import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import { start_signed_in } from '@tests/support/service';
import { expect } from 'vitest';

/** A real player with a playlist of endless silent tracks. */
function start_player(desktop: Desktop, titles: string[], ...options: string[]) {
  const tracks = titles.flatMap((title) => [
    '--{',
    `--force-media-title=${title}`,
    'av://lavfi:anullsrc',
    '--}',
  ]);
  return desktop.spawn('mpv', ['--no-video', '--ao=null', ...options, ...tracks]);
}

journey('the music card follows and controls the real player', async ({ desktop, service }) => {
  const { page } = await start_signed_in(desktop, service, { env: { BRIVEL_VIEW: 'widgets' } });
  await page.click('#app-header [title=Проводник]');
  await page.wait_for({ text: 'Ничего не играет' });
  await expect(page.invoke('media_command', { cmd: 'play' })).rejects.toThrow(
    'no active media session',
  );

  const paused = start_player(desktop, ['Тишина'], '--pause');
  await page.wait_for({ text: 'Тишина' });
  start_player(desktop, ['Первая', 'Вторая']);
  await page.wait_for({ text: 'Первая' });

  // The first player on the bus now hangs.
  paused.kill('SIGSTOP');
  await page.click({ text: 'Вперёд' });
  await page.wait_for({ text: 'Вторая' });
  await page.click({ text: 'Пауза' });
  await page.wait_for({ text: 'Воспроизвести' });
  await page.screenshot('widgets');

  expect(await page.invoke('media_snapshot')).toMatchObject({
    adapter: 'mpris',
    source_app: 'mpv',
    title: 'Вторая',
    artist: null,
    playing: false,
  });
  paused.kill('SIGCONT');
});
