import catalog from '@config/catalog.json';

export interface Model {
  id: string;
  name: string;
  vision: boolean;
  enabled?: boolean;
  /** Reached only by image routing, never by choice. */
  autoOnly?: boolean;
}

interface Catalog {
  models: Model[];
  legacyModels: Record<string, string>;
  efforts: { id: string; name: string }[];
  modes: { id: string; name: string; description: string }[];
  agent: { maxParallelSubagents: number; heavySubagents: number };
}

/** The very file that the host embeds, so the two cannot drift apart. */
export const page_model_catalog: Catalog = catalog;

export const selectable_models = page_model_catalog.models.filter(
  (model) => model.enabled !== false && !model.autoOnly,
);

const default_model = selectable_models[0] as Model;

export const default_model_id = default_model.id;

const legacy_models = new Map(Object.entries(page_model_catalog.legacyModels));

export function canonical_model_id(id: string): string {
  return legacy_models.get(id) ?? id;
}

/** Maps any id that was ever stored to a model that the user can choose. */
export function pick_model(id = ''): Model {
  const canonical = canonical_model_id(id);
  return selectable_models.find((model) => model.id === canonical) ?? default_model;
}
