import type { ReactNode } from 'react';
import { is_compact, type WidgetInstance } from './layout';
import { MusicWidget } from './MusicWidget';
import type { WidgetManifest } from './manifest';

interface WidgetKind {
  manifest: WidgetManifest;
  render(instance: WidgetInstance): ReactNode;
}

export const widget_registry: WidgetKind[] = [
  {
    manifest: {
      id: 'zub.music',
      version: '0.1.0',
      apiVersion: 1,
      name: 'Музыка',
      surfaces: ['sidebar', 'quickPanel', 'dashboard'],
      defaultSize: { width: 260, height: 96 },
      minSize: { width: 200, height: 72 },
      permissions: ['media.read', 'media.control'],
      settingsSchemaVersion: 1,
      refreshMode: 'interval',
    },
    render: (instance) => (
      <MusicWidget compact={instance.surfaceId === 'quickPanel' || is_compact(instance)} />
    ),
  },
];
