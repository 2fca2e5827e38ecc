import { expect, test } from 'vitest';
import { validate_widget_manifest } from './manifest';
import { widget_registry } from './registry';

test.each([
  [{ id: 'Zub.Music' }, 'invalid id'],
  [{ name: '' }, 'missing name'],
  [{ apiVersion: '1' }, 'unsupported apiVersion 1'],
  [{ surfaces: [] }, 'invalid surfaces'],
  [{ permissions: ['media.read', 'net.fetch'] }, 'permission not allowed: net.fetch'],
  [{ permissions: undefined }, 'permission not allowed: ?'],
  [{ minSize: { width: 0, height: 1 } }, 'invalid minSize'],
  [{ refreshMode: 'push' }, 'invalid refreshMode'],
])('refuses a manifest with %j', (fields, error) => {
  const manifest = { ...widget_registry[0]?.manifest, ...fields };

  expect(validate_widget_manifest(manifest)).toEqual({ ok: false, error });
});
