import { useEffect, useState } from 'react';
import { is_text, list_of } from '@/base/json';
import { read_stored, write_stored } from '@/state/stored_json';

const store_key = 'pinned';

/** The pinned workspaces, in the order in which they were pinned. */
export function use_pins() {
  const [pins, set_pins] = useState<string[]>([]);

  useEffect(() => {
    read_stored(store_key).then((stored) => set_pins(list_of(stored, is_text)));
  }, []);

  function toggle_pin(path: string) {
    const changed = pins.includes(path) ? pins.filter((pin) => pin !== path) : [...pins, path];
    set_pins(changed);
    write_stored(store_key, changed);
  }

  return { pins, toggle_pin };
}
