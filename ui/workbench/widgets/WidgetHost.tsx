import { ErrorLine } from '@/kit/ErrorLine';
import { SettingsStore } from '@/state/settings_store';
import { type Layout, merge_widget_layout, visible_widgets, type WidgetInstance } from './layout';
import { type Surface, validate_widget_manifest } from './manifest';
import { widget_registry } from './registry';

function Widget({ instance, surface }: { instance: WidgetInstance; surface: Surface }) {
  const rejected = (reason: string) => (
    <ErrorLine>{`Widget ${instance.widgetId} rejected: ${reason}`}</ErrorLine>
  );

  const kind = widget_registry.find(({ manifest }) => manifest.id === instance.widgetId);
  if (!kind) return rejected(`unknown widget ${instance.widgetId}`);

  const check = validate_widget_manifest(kind.manifest);
  if (!check.ok) return rejected(check.error);
  return check.manifest.surfaces.includes(surface) ? kind.render(instance) : null;
}

/** The cards of one surface, from the settings' layout unless `instances` is given. */
export function WidgetHost({ surface, instances }: { surface: Surface; instances?: Layout }) {
  const stored = SettingsStore((state) => state.widgetLayout);
  const shown = visible_widgets(instances ?? merge_widget_layout(stored), surface);

  return (
    <div className="flex flex-col gap-2">
      {shown.map((instance) => (
        <Widget key={instance.instanceId} instance={instance} surface={surface} />
      ))}
    </div>
  );
}
