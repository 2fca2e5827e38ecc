function history_command({ key, ctrlKey, shiftKey, altKey }: KeyboardEvent): string | null {
  if (!ctrlKey || altKey) return null;

  if (key.toLowerCase() === 'z') return shiftKey ? 'redo' : 'undo';
  return key.toLowerCase() === 'y' ? 'redo' : null;
}

/** The web view keeps a history of edits for text fields, but gives it no keys. */
export function undo_in_field(event: KeyboardEvent): void {
  const field = event.target;
  const is_field = field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement;
  const command = history_command(event);
  if (!is_field || !command || event.defaultPrevented) return;

  // The history is the whole document's, and its next step may be an edit of an open file.
  function spare_others(step: InputEvent) {
    if (step.composedPath().includes(field as EventTarget)) return;

    step.preventDefault();
    step.stopPropagation();
  }

  event.preventDefault();
  window.addEventListener('beforeinput', spare_others, { capture: true });
  document.execCommand(command);
  window.removeEventListener('beforeinput', spare_others, { capture: true });
}
