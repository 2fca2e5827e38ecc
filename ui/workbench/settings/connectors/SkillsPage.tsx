import { FolderOpen, RefreshCw, Trash2 } from 'lucide-react';
import { useCallback, useEffect } from 'react';
import { ignore_failure } from '@/base/errors';
import { host_invoke } from '@/bridge/host';
import type { SkillInfo } from '@/bridge/workspace_records';
import { Button } from '@/kit/Button';
import { use_request } from '@/kit/use_request';
import { WorkspaceStore } from '@/state/workspace_store';
import { ConnectorsStore, file_skill_enabled } from '@/tools/connectors_store';
import { type StyleSkill, style_skills } from '@/tools/style_skills';
import { Note } from '@/workbench/settings/blocks/notes';
import { SettingCard } from '@/workbench/settings/blocks/SettingCard';
import { FeatureRow } from './FeatureRow';
import { NewSkillCard } from './NewSkillCard';

function StyleSkillRow({ skill }: { skill: StyleSkill }) {
  const is_on = ConnectorsStore((state) => state.skills[skill.id] === true);
  const { setSkill, removeSkill } = ConnectorsStore.getState();

  return (
    <FeatureRow
      title={skill.name}
      badge={skill.custom ? 'свой стиль' : 'стиль'}
      description={skill.description}
      on={is_on}
      onChange={(on) => setSkill(skill.id, on)}
    >
      {skill.custom && (
        <Button variant="danger" size="small" onClick={() => removeSkill(skill.id)}>
          <Trash2 size={12} />
          Удалить
        </Button>
      )}
    </FeatureRow>
  );
}

function FileSkillRow({ skill }: { skill: SkillInfo }) {
  const is_on = ConnectorsStore(() => file_skill_enabled(skill.name));

  return (
    <FeatureRow
      title={skill.name}
      badge={skill.source === 'workspace' ? 'проект' : 'пользователь'}
      description={skill.description || skill.path}
      on={is_on}
      onChange={(on) => ConnectorsStore.getState().setFileSkill(skill.name, on)}
    />
  );
}

function SkillFolders({ workspace, onRefresh }: { workspace: string | null; onRefresh(): void }) {
  const { value: user_folder, track } = use_request<string>();

  useEffect(() => {
    track(host_invoke('skills_dir'));
  }, [track]);

  return (
    <div className="-mt-5 mb-8 flex items-start gap-2">
      <div className="min-w-0 flex-1 break-words font-mono text-[11px] text-mute">
        {workspace && <div>{`${workspace}/.zub/skills/*/SKILL.md`}</div>}
        {user_folder && <div>{`${user_folder}/*/SKILL.md`}</div>}
      </div>

      <Button size="small" onClick={onRefresh}>
        <RefreshCw size={12} />
        Обновить
      </Button>
      {user_folder && (
        <Button size="small" onClick={() => host_invoke('skills_open').catch(ignore_failure)}>
          <FolderOpen size={12} />
          Открыть папку
        </Button>
      )}
    </div>
  );
}

export function SkillsPage() {
  const workspace = WorkspaceStore((state) => state.workspace);
  const custom = ConnectorsStore((state) => state.custom);
  const { value: file_skills, track } = use_request<SkillInfo[]>();

  const read_file_skills = useCallback(() => {
    track(host_invoke('skills_list', { workspace }).catch(() => []));
  }, [workspace, track]);

  useEffect(read_file_skills, [read_file_skills]);

  return (
    <>
      <Note className="mb-6">
        Все скиллы в одном списке. «Стиль» — инструкция, которая добавляется к каждому ответу.
        «Проект» и «Пользователь» — папки с SKILL.md: агент подтягивает их по описанию задачи или
        явно через $имя-навыка.
      </Note>

      <SettingCard id="skills-toggles" caption="Скиллы">
        {style_skills({ custom }).map((skill) => (
          <StyleSkillRow key={skill.id} skill={skill} />
        ))}
        {file_skills === null && <Note className="py-4">…</Note>}
        {file_skills?.map((skill) => (
          <FileSkillRow key={skill.name} skill={skill} />
        ))}
      </SettingCard>

      <SkillFolders workspace={workspace} onRefresh={read_file_skills} />
      <NewSkillCard />
    </>
  );
}
