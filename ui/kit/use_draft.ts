import { type ChangeEvent, useState } from 'react';

/**
 * The properties of a text field that is saved on leaving it, and only if the user changed it.
 * When `save` answers false, the typed text stays for another try.
 */
export function use_draft(stored: string, save: (text: string) => unknown) {
  const [draft, set_draft] = useState<string | null>(null);

  async function on_leave() {
    if (draft === null) return;
    if (draft !== stored && (await save(draft)) === false) return;

    // The user may have come back and typed on while the text was being saved.
    set_draft((current) => (current === draft ? null : current));
  }

  return {
    value: draft ?? stored,
    onChange: (event: ChangeEvent<HTMLInputElement>) => set_draft(event.target.value),
    onBlur: on_leave,
  };
}
