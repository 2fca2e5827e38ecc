import { Plus } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { input_class } from '@/kit/input_class';
import { TextField } from '@/kit/TextField';
import { ConnectorsStore, max_skill_instruction, max_skill_name } from '@/tools/connectors_store';
import { Note, Outcome } from '@/workbench/settings/blocks/notes';
import { SettingCard } from '@/workbench/settings/blocks/SettingCard';

export function NewSkillCard() {
  const [name, set_name] = useState('');
  const [instruction, set_instruction] = useState('');
  const [error, set_error] = useState<string | null>(null);

  function add() {
    const refusal = ConnectorsStore.getState().addSkill(name, instruction);
    set_error(refusal);
    if (refusal) return;

    set_name('');
    set_instruction('');
  }

  return (
    <SettingCard caption="Свой скилл">
      <div className="flex flex-col gap-2.5 py-5">
        <TextField
          label="Название"
          placeholder="Название"
          maxLength={max_skill_name}
          value={name}
          onChange={(event) => set_name(event.target.value)}
        />
        <textarea
          aria-label="Инструкция"
          placeholder="Инструкция: как модели отвечать"
          maxLength={max_skill_instruction}
          value={instruction}
          onChange={(event) => set_instruction(event.target.value)}
          className={cx(input_class, 'min-h-24 resize-y py-2')}
        />

        <div className="flex items-center gap-3">
          <Button onClick={add}>
            <Plus size={13} />
            Добавить
          </Button>
          <Note>
            {instruction.length}/{max_skill_instruction}
          </Note>
          <Outcome error={error} />
        </div>
      </div>
    </SettingCard>
  );
}
