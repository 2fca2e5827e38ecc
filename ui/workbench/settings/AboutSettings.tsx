import { app_version } from '@/base/version';
import { Logo } from '@/kit/Logo';
import { use_pair_translate } from '@/state/translate';
import { Note } from './blocks/notes';

export function AboutSettings() {
  const t = use_pair_translate();

  return (
    <div className="flex flex-col items-center py-10 text-center">
      <Logo size={56} />
      <div className="mt-4 font-semibold text-[20px] tracking-tight">Zub Zido</div>
      <div className="mt-1 text-mute">
        {t('Версия', 'Version')} {app_version} · MVP
      </div>
      <Note className="mt-6 leading-relaxed">
        WebKitGTK 2 · React 19 · CodeMirror 6 · xterm.js 6 · SQLite
        <br />
        Zub Tern 1 · Zub Agent
      </Note>
    </div>
  );
}
