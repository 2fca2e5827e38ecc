import { ChevronDown, ChevronUp, Eye, EyeOff, RotateCcw, Undo2 } from 'lucide-react';
import { useState } from 'react';
import { IconButton } from '@/kit/IconButton';
import { SettingsStore } from '@/state/settings_store';
import {
  default_widget_layout,
  is_compact,
  type Layout,
  merge_widget_layout,
  move_widget,
  other_height,
  patch_widget_instance,
  type WidgetInstance,
} from './layout';
import type { Surface } from './manifest';

const max_undo_steps = 20;

function use_edited_layout() {
  const layout = merge_widget_layout(SettingsStore((state) => state.widgetLayout));
  const update = SettingsStore((state) => state.update);
  const [history, set_history] = useState<Layout[]>([]);

  return {
    layout,
    can_undo: history.length > 0,
    apply(widgetLayout: Layout) {
      set_history([...history, layout].slice(-max_undo_steps));
      update({ widgetLayout });
    },
    undo() {
      update({ widgetLayout: history.at(-1) ?? layout });
      set_history(history.slice(0, -1));
    },
  };
}

function InstanceRow(props: {
  instance: WidgetInstance;
  layout: Layout;
  apply(next: Layout): void;
}) {
  const { instance, layout, apply } = props;
  const id = instance.instanceId;
  const patch = (fields: Partial<WidgetInstance>) =>
    apply(patch_widget_instance(layout, id, fields));

  return (
    <li className="flex items-center gap-0.5">
      <span className="flex-1 truncate">{id}</span>
      <IconButton
        small
        aria-label={`Размер ${id}`}
        title="Компактно / обычно"
        onClick={() => patch({ height: other_height(instance) })}
      >
        {is_compact(instance) ? 'S' : 'M'}
      </IconButton>
      <IconButton
        small
        title={`Показать/скрыть ${id}`}
        onClick={() => patch({ visible: !instance.visible })}
      >
        {instance.visible ? <Eye size={12} /> : <EyeOff size={12} />}
      </IconButton>
      <IconButton small title={`Выше ${id}`} onClick={() => apply(move_widget(layout, id, -1))}>
        <ChevronUp size={12} />
      </IconButton>
      <IconButton small title={`Ниже ${id}`} onClick={() => apply(move_widget(layout, id, 1))}>
        <ChevronDown size={12} />
      </IconButton>
    </li>
  );
}

export function WidgetLayoutEditor({ surface }: { surface: Surface }) {
  const { layout, can_undo, apply, undo } = use_edited_layout();
  const instances = layout.filter((instance) => instance.surfaceId === surface);

  return (
    <section className="rounded-xl border border-line p-2 pl-3 text-[11.5px]">
      <header className="mb-1 flex items-center gap-0.5 text-mute">
        <span className="flex-1">Раскладка</span>
        <IconButton
          small
          aria-label="Отменить изменение раскладки"
          title="Отменить"
          disabled={!can_undo}
          onClick={undo}
        >
          <Undo2 size={12} />
        </IconButton>
        <IconButton
          small
          aria-label="Сбросить раскладку"
          title="Сбросить"
          onClick={() => apply(default_widget_layout)}
        >
          <RotateCcw size={12} />
        </IconButton>
      </header>

      <ul>
        {instances.map((instance) => (
          <InstanceRow
            key={instance.instanceId}
            instance={instance}
            layout={layout}
            apply={apply}
          />
        ))}
      </ul>
    </section>
  );
}
