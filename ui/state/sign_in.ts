import { create } from 'zustand';
import { error_text, ignore_failure } from '@/base/errors';
import { host_invoke, type Invoker } from '@/bridge/host';

/**
 * Why the last sign-out left the key valid on the service. Signing out unmounts the view that
 * asked for it, so the warning waits here for the sign-in screen.
 */
export const SignOutWarningStore = create<{ warning: string | null }>()(() => ({ warning: null }));

/** Settles when the user has finished in the browser, or given up. */
export async function login_with_browser(call: Invoker = host_invoke): Promise<void> {
  await call('account_login_browser');
}

export function is_login_cancelled_error(error: unknown): boolean {
  return error_text(error).toLowerCase().includes('вход отменён');
}

export async function cancel_login(call: Invoker = host_invoke): Promise<void> {
  await call('account_login_cancel').catch(ignore_failure);
}

/** Gives back the warning, if any, and leaves it in `SignOutWarningStore`. */
export async function logout_account(call: Invoker = host_invoke): Promise<string | null> {
  const warning = (await call('account_logout')) || null;

  SignOutWarningStore.setState({ warning });
  return warning;
}
