import { Logo } from '@/kit/Logo';
import { SettingsStore } from '@/state/settings_store';
import { chord_parts } from '@/state/shortcuts';
import { use_translate } from '@/state/translate';

function Shortcut({ label, keys }: { label: string; keys: string }) {
  const caps = chord_parts(keys).filter((cap) => cap !== '');

  return (
    <li className="flex h-8 items-center gap-1">
      <span className="flex-1 text-fg/70">{label}</span>
      {caps.map((cap) => (
        <kbd
          key={cap}
          className="grid h-[20px] min-w-[22px] place-items-center rounded border border-line2 px-1 font-sans text-[11px] text-mute"
        >
          {cap}
        </kbd>
      ))}
    </li>
  );
}

export function WelcomeScreen() {
  const t = use_translate();
  const bindings = SettingsStore((state) => state.keybindings);
  const keys_of = (id: string) => bindings.find((binding) => binding.id === id)?.keys ?? '';

  return (
    <div className="flex h-full select-none flex-col items-center justify-center">
      <h1 className="flex items-center gap-3 font-semibold text-[28px] tracking-tight">
        <Logo size={34} />
        Zub Zido
      </h1>
      <p className="mt-2 mb-10 text-mute">{t('welcomeTag')}</p>

      <ul className="w-72 text-[12.5px]">
        <Shortcut label={t('openFolder')} keys="Ctrl+O" />
        <Shortcut label={t('search')} keys={keys_of('search')} />
        <Shortcut label={t('toggleTerminal')} keys={keys_of('terminal')} />
        <Shortcut label={t('focusChat')} keys={keys_of('chat')} />
        <Shortcut label={t('settings')} keys={keys_of('settings')} />
      </ul>
    </div>
  );
}
