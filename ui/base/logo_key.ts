/** What the logo key is called: "Meta" in most browsers, "Super" by this desktop's web view. */
const logo_key_names = ['Meta', 'Super'];

/**
 * Marks each key pressed while the logo key is down as pressed with Meta, as browsers do. The
 * desktop reports the logo key only as a key of its own and leaves `metaKey` unset on the keys
 * pressed with it, so Super+K would read as a bare K. It changes the event itself, so that the
 * shortcuts, the editor and the terminal all read the same chord. Gives back what stops it.
 */
export function follow_logo_key(target: Window = window): () => void {
  let held = false;

  function on_key_down(event: KeyboardEvent) {
    if (logo_key_names.includes(event.key)) held = true;
    else if (held && !event.metaKey) Object.defineProperty(event, 'metaKey', { value: true });
  }

  function on_key_up(event: KeyboardEvent) {
    if (logo_key_names.includes(event.key)) held = false;
  }

  // The logo key often hands the focus to the desktop, which then hears it let go.
  function on_blur() {
    held = false;
  }

  target.addEventListener('keydown', on_key_down, { capture: true });
  target.addEventListener('keyup', on_key_up, { capture: true });
  target.addEventListener('blur', on_blur);
  return () => {
    target.removeEventListener('keydown', on_key_down, { capture: true });
    target.removeEventListener('keyup', on_key_up, { capture: true });
    target.removeEventListener('blur', on_blur);
  };
}
