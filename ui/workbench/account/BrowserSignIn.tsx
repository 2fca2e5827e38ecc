import { Spinner } from '@/kit/Spinner';
import { LoginButton } from './login_controls';
import type { use_sign_in } from './use_sign_in';

export function BrowserSignIn({ sign_in }: { sign_in: ReturnType<typeof use_sign_in> }) {
  if (!sign_in.waiting) {
    return (
      <LoginButton
        id="login-browser"
        disabled={sign_in.busy}
        onClick={sign_in.with_browser}
        className="rounded-2xl disabled:opacity-50"
      >
        Войти через браузер
      </LoginButton>
    );
  }

  return (
    <div
      id="login-waiting"
      className="flex h-11 items-center gap-2 rounded-2xl border border-stark/10 bg-stark/[.03] pr-1.5 pl-3 text-[13px]"
    >
      <Spinner size={15} />
      {/* At this size it takes two lines, so that they share the words evenly. */}
      <span className="flex-1 text-balance leading-tight">
        Подтвердите вход в открывшемся браузере
      </span>
      <button
        id="login-cancel"
        type="button"
        onClick={sign_in.cancel}
        className="h-8 rounded-full border border-stark/15 px-2.5 hover:bg-hover"
      >
        Отмена
      </button>
    </div>
  );
}
