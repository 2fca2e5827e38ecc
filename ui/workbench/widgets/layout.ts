import { is_record, list_of } from '@/base/json';

/** One placed card. */
export interface WidgetInstance {
  instanceId: string;
  widgetId: string;
  surfaceId: string;
  visible: boolean;
  pinned: boolean;
  width: number;
  height: number;
  settings: object;
}

export type Layout = WidgetInstance[];

const normal_height = 96;
const compact_height = 72;
const least_normal_height = 90;

const music: WidgetInstance = {
  instanceId: 'music-sidebar',
  widgetId: 'zub.music',
  surfaceId: 'sidebar',
  visible: true,
  pinned: true,
  width: 260,
  height: normal_height,
  settings: {},
};

export const default_widget_layout: Layout = [
  music,
  {
    ...music,
    instanceId: 'music-sidebar-2',
    visible: false,
    pinned: false,
    height: compact_height,
    settings: { compact: true },
  },
  { ...music, instanceId: 'music-quick', surfaceId: 'quickPanel', width: 320 },
];

export function is_compact(instance: WidgetInstance): boolean {
  return instance.height < least_normal_height;
}

export function other_height(instance: WidgetInstance): number {
  return is_compact(instance) ? normal_height : compact_height;
}

/** A stored field of the wrong type takes its default. */
function lay_over(standard: WidgetInstance, stored: Record<string, unknown>): WidgetInstance {
  const fields = Object.entries(standard).map(([name, fallback]) => [
    name,
    typeof stored[name] === typeof fallback ? stored[name] : fallback,
  ]);
  return Object.fromEntries(fields);
}

/** Every built-in instance once: first those of the stored list, in its order, then the rest. */
export function merge_widget_layout(stored: unknown): Layout {
  const unplaced = new Map(default_widget_layout.map((each) => [each.instanceId, each]));
  const placed: Layout = [];

  for (const entry of list_of(stored, is_record)) {
    const standard = unplaced.get(entry.instanceId as string);
    if (!standard) continue;
    unplaced.delete(standard.instanceId);
    placed.push(lay_over(standard, entry));
  }
  return [...placed, ...unplaced.values()];
}

/** Swaps the instance with its neighbour on the same surface, if it has one on that side. */
export function move_widget(layout: Layout, instanceId: string, direction: -1 | 1): Layout {
  const moved = layout.find((each) => each.instanceId === instanceId);
  if (!moved) return layout;

  const peers = layout.filter((each) => each.surfaceId === moved.surfaceId);
  const neighbour = peers[peers.indexOf(moved) + direction];
  if (!neighbour) return layout;
  return layout.with(layout.indexOf(moved), neighbour).with(layout.indexOf(neighbour), moved);
}

export function patch_widget_instance(
  layout: Layout,
  instanceId: string,
  fields: Partial<WidgetInstance>,
): Layout {
  return layout.map((each) => (each.instanceId === instanceId ? { ...each, ...fields } : each));
}

export function visible_widgets(layout: Layout, surface: string): Layout {
  return layout.filter((each) => each.surfaceId === surface && each.visible);
}
