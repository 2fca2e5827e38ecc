import { page_model_catalog } from '@/state/catalog';

/** Old replies keep the name of the model that really wrote them. */
const legacy_model_names = new Map([
  ['zub-tern-1', 'Zub Tern 1'],
  ['zub-tern-1-1', 'Zub Tern 1.1'],
]);

export function model_display_name(id = ''): string {
  const model = page_model_catalog.models.find((each) => each.id === id);
  return model?.name ?? legacy_model_names.get(id) ?? id;
}
