import '@/kit/styles/index.css';
import { createRoot } from 'react-dom/client';
import { DragRegion } from '@/kit/DragRegion';
import { Logo } from '@/kit/Logo';
import { SettingsStore } from '@/state/settings_store';
import { apply_theme } from '@/state/theme';

async function page_bootstrap() {
  await SettingsStore.getState().load();
  apply_theme(SettingsStore.getState());

  createRoot(document.getElementById('root') as HTMLElement).render(
    <DragRegion className="flex items-center gap-2 p-4 font-semibold">
      <Logo /> <h1>Zub Zido</h1>
    </DragRegion>,
  );
}

page_bootstrap();
