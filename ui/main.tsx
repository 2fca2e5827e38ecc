import '@/kit/styles/index.css';
import { createRoot } from 'react-dom/client';
import { undo_in_field } from '@/base/field_undo';
import { make_chord_latin } from '@/base/latin_chords';
import { SettingsStore } from '@/state/settings_store';
import { apply_theme } from '@/state/theme';
import { LoginGate } from '@/workbench/account/LoginGate';
import { QuickPanel } from '@/workbench/quick/QuickPanel';
import { App } from '@/workbench/shell/App';

// Captured, and added first, so that it precedes every other reader of a key.
window.addEventListener('keydown', make_chord_latin, { capture: true });
window.addEventListener('keydown', undo_in_field);

async function page_bootstrap() {
  // The theme comes first, so that no screen is ever painted in the wrong colours.
  await SettingsStore.getState().load();
  apply_theme(SettingsStore.getState());

  const root = createRoot(document.getElementById('root') as HTMLElement);
  if (location.hash === '#quick') return root.render(<QuickPanel />);
  root.render(
    <LoginGate>
      <App />
    </LoginGate>,
  );
}

page_bootstrap();
