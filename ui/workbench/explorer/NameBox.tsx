import { useState } from 'react';
import { relative_path } from '@/base/paths';
import { TextField } from '@/kit/TextField';
import type { NameEdit } from './file_operations';

function caption(edit: NameEdit, workspace: string): string {
  if (edit.kind === 'rename') return 'Переименовать';

  const subject = edit.kind === 'file' ? 'Новый файл' : 'Новая папка';
  return `${subject} в /${relative_path(edit.folder, workspace)}`;
}

interface Props {
  edit: NameEdit;
  workspace: string;
  onCommit(name: string): void;
  onCancel(): void;
  onBlur(): void;
}

export function NameBox({ edit, workspace, onCommit, onCancel, onBlur }: Props) {
  const [name, set_name] = useState(edit.kind === 'rename' ? edit.entry.name : '');
  const label = caption(edit, workspace);

  return (
    <div className="px-3 pb-2">
      <span className="block truncate px-1 pb-1 text-[11px] text-mute">{label}</span>
      <TextField
        autoFocus
        label={label}
        value={name}
        onChange={(event) => set_name(event.target.value)}
        onKeyDown={({ key }) => {
          if (key === 'Enter') onCommit(name);
          if (key === 'Escape') onCancel();
        }}
        onBlur={onBlur}
        className="!h-7 w-full"
      />
    </div>
  );
}
