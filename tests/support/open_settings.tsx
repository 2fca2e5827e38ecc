import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { ToastView } from '@/kit/ToastView';
import { WorkspaceStore } from '@/state/workspace_store';
import { SettingsPage } from '@/workbench/settings/SettingsPage';
import { type Answers, install_fake_host } from './fake_host';

/** Shows one section of the settings over a fake host, once its first requests are answered. */
export async function open_settings(section: string, answers: Answers = {}) {
  const host = install_fake_host(answers);
  const user = userEvent.setup();

  WorkspaceStore.setState({ view: 'settings', settingsSection: section });
  await act(async () => render([<SettingsPage key="page" />, <ToastView key="toasts" />]));

  return {
    host,
    user,
    /** The record under a store key, as the next start would read it. */
    stored: (key = 'settings') => JSON.parse(host.kv.get(key) ?? '{}'),
    press: (name: string | RegExp) => user.click(screen.getByRole('button', { name })),

    /** Replaces the text of the field with this accessible name, and stays in it. */
    async fill(label: string, text: string) {
      await user.clear(screen.getByLabelText(label));
      if (text !== '') await user.paste(text);
    },
  };
}
