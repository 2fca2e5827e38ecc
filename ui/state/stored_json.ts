import { ignore_failure } from '@/base/errors';
import { parse_json } from '@/base/json';
import { HostApi } from '@/bridge/host_api';

/** The value kept under a store key; undefined when it is absent, unreadable or not JSON. */
export async function read_stored(key: string): Promise<unknown> {
  return parse_json(await HostApi.kvGet(key).catch(ignore_failure));
}

/** Never fails: a change that cannot be stored still holds for this run. */
export async function write_stored(key: string, value: unknown): Promise<void> {
  await HostApi.kvSet(key, JSON.stringify(value)).catch(ignore_failure);
}
