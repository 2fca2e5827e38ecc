import { is_record, is_text } from '@/base/json';

const surfaces = ['dashboard', 'sidebar', 'bottom', 'quickPanel', 'window'] as const;
const permissions = ['media.read', 'media.control'] as const;
const refresh_modes = ['event', 'manual', 'interval'] as const;

const api_version = 1;
const id_form = /^[a-z0-9][a-z0-9.-]{1,63}$/;

export type Surface = (typeof surfaces)[number];

interface Size {
  width: number;
  height: number;
}

/** What a kind of widget declares about itself. */
export interface WidgetManifest {
  id: string;
  version: string;
  apiVersion: number;
  name: string;
  surfaces: Surface[];
  defaultSize: Size;
  minSize: Size;
  permissions: (typeof permissions)[number][];
  settingsSchemaVersion: number;
  refreshMode: (typeof refresh_modes)[number];
}

export type ManifestCheck = { ok: true; manifest: WidgetManifest } | { ok: false; error: string };

const is_among = (known: readonly unknown[], value: unknown) => known.includes(value);
const is_positive = (value: unknown) => typeof value === 'number' && value > 0;

function is_size(value: unknown): boolean {
  return is_record(value) && is_positive(value.width) && is_positive(value.height);
}

function is_surface_list(value: unknown): boolean {
  return (
    Array.isArray(value) && value.length > 0 && value.every((each) => is_among(surfaces, each))
  );
}

function first_fault(manifest: unknown): string | null {
  if (!is_record(manifest)) return 'manifest is not an object';
  if (!is_text(manifest.id) || !id_form.test(manifest.id)) return 'invalid id';
  if (!is_text(manifest.name) || manifest.name === '') return 'missing name';
  if (manifest.apiVersion !== api_version) return `unsupported apiVersion ${manifest.apiVersion}`;
  if (!is_surface_list(manifest.surfaces)) return 'invalid surfaces';

  const wanted = Array.isArray(manifest.permissions) ? manifest.permissions : ['?'];
  const refused = wanted.filter((permission) => !is_among(permissions, permission));
  if (refused.length > 0) return `permission not allowed: ${refused[0]}`;

  if (!is_size(manifest.defaultSize)) return 'invalid defaultSize';
  if (!is_size(manifest.minSize)) return 'invalid minSize';
  if (!is_among(refresh_modes, manifest.refreshMode)) return 'invalid refreshMode';
  return null;
}

export function validate_widget_manifest(value: unknown): ManifestCheck {
  const error = first_fault(value);
  return error === null ? { ok: true, manifest: value as WidgetManifest } : { ok: false, error };
}
