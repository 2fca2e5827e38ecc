import '@/kit/styles/index.css';
import { createRoot } from 'react-dom/client';
import { ignore_failure } from '@/base/errors';
import { undo_in_field } from '@/base/field_undo';
import { make_chord_latin } from '@/base/latin_chords';
import { follow_logo_key } from '@/base/logo_key';
import { set_path_separators } from '@/base/paths';
import { host_invoke } from '@/bridge/host';
import { read_account_info } from '@/state/account';
import { SettingsStore } from '@/state/settings_store';
import { apply_theme, load_fonts } from '@/state/theme';
import { LoginGate } from '@/workbench/account/LoginGate';
import { QuickPanel } from '@/workbench/quick/QuickPanel';
import { App } from '@/workbench/shell/App';

// Captured, and added first, so that they precede every other reader of a key; the logo key
// makes a chord of a letter before the chord is made Latin.
follow_logo_key();
window.addEventListener('keydown', make_chord_latin, { capture: true });
window.addEventListener('keydown', undo_in_field);

async function page_bootstrap() {
  const is_quick = location.hash === '#quick';
  const account = is_quick ? null : read_account_info();

  // Asked alongside the settings, so that no path is ever taken apart before it is known how.
  const separators = host_invoke('path_separators').then(set_path_separators, ignore_failure);

  // The theme comes first, so that no screen is ever painted in the wrong colours.
  await Promise.all([SettingsStore.getState().load(), separators]);
  apply_theme(SettingsStore.getState());

  const root = createRoot(document.getElementById('root') as HTMLElement);
  if (is_quick) return root.render(<QuickPanel />);
  const [first] = await Promise.all([account, load_fonts(SettingsStore.getState())]);
  root.render(
    <LoginGate first={first}>
      <App />
    </LoginGate>,
  );
}

page_bootstrap();
