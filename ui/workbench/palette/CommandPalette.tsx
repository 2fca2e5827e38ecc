import { type KeyboardEvent, useState } from 'react';
import { fuzzy_filter } from '@/base/fuzzy';
import { cx } from '@/kit/cx';
import { Modal } from '@/kit/Modal';
import { scroll_into_view } from '@/kit/scroll_into_view';

export interface PaletteCommand {
  id: string;
  title: string;
  run(): void;
}

export function CommandPalette({
  commands,
  onClose,
}: {
  commands: PaletteCommand[];
  onClose(): void;
}) {
  const [query, set_query] = useState('');
  const [selected, set_selected] = useState(0);
  const rows = fuzzy_filter(query, commands, (command) => command.title);

  function run(command: PaletteCommand | undefined) {
    if (!command) return;
    onClose();
    command.run();
  }

  function on_key_down(event: KeyboardEvent) {
    if (event.key === 'Enter') run(rows[selected]);
    else if (event.key === 'ArrowDown')
      set_selected(Math.max(0, Math.min(selected + 1, rows.length - 1)));
    else if (event.key === 'ArrowUp') set_selected(Math.max(0, selected - 1));
    else return;

    // Otherwise Enter would go on to type a line break wherever the command puts the focus.
    event.preventDefault();
  }

  return (
    <Modal
      label="Палитра команд"
      onEscape={onClose}
      onBackdropClick={onClose}
      backdrop="z-50 items-start bg-black/30 pt-[12vh]"
      className="flex max-h-[60vh] w-[560px] flex-col overflow-hidden"
    >
      <input
        autoFocus
        aria-label="Команда"
        placeholder="Введите команду…"
        value={query}
        onChange={(event) => {
          set_query(event.target.value);
          set_selected(0);
        }}
        onKeyDown={on_key_down}
        className="h-11 shrink-0 border-line border-b bg-transparent px-4 outline-none placeholder:text-mute"
      />

      <div role="listbox" className="overflow-y-auto py-1">
        {rows.length === 0 && <p className="px-4 py-2 text-mute">Подходящих команд нет</p>}
        {rows.map((command, index) => (
          <button
            key={command.id}
            ref={index === selected ? scroll_into_view : null}
            type="button"
            role="option"
            tabIndex={-1}
            aria-selected={index === selected}
            onMouseMove={() => set_selected(index)}
            onClick={() => run(command)}
            className={cx(
              'block w-full truncate px-4 py-2 text-left',
              index === selected ? 'bg-hover text-fg' : 'text-fg/80',
            )}
          >
            {command.title}
          </button>
        ))}
      </div>
    </Modal>
  );
}
