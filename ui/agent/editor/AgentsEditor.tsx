import { Download, Plus, Upload } from 'lucide-react';
import { useState } from 'react';
import { team_members } from '@/agent/team_members';
import { Avatar } from '@/kit/Avatar';
import { IconButton } from '@/kit/IconButton';
import { PanelHeader } from '@/kit/PanelHeader';
import type { Agent } from '@/state/agents';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { AgentCard } from './AgentCard';
import { add_agent, delete_agent } from './agent_edits';
import { export_agents, import_agents } from './agents_file';

function TeamCard({ name, members }: { name: string; members: Agent[] }) {
  return (
    <div className="rounded-lg border border-line p-2.5">
      <p className="mb-2 truncate text-[12.5px]">{name}</p>

      {members.map((member, index) => (
        <div key={index}>
          {index > 0 && <div className="ml-2.5 h-2 w-px bg-line2" />}
          <p className="flex items-center gap-2 text-[11.5px] text-fg/80">
            <Avatar name={member.name} size={20} />
            <span className="truncate">{member.name}</span>
          </p>
        </div>
      ))}
    </div>
  );
}

export function AgentsEditor() {
  const t = use_translate();
  const agents = WorkspaceStore((state) => state.agents);
  const teams = WorkspaceStore((state) => state.teams);
  const [expanded, set_expanded] = useState<number | null>(null);

  function add() {
    add_agent();
    set_expanded(agents.length);
  }

  function remove(agent: Agent) {
    delete_agent(agent);
    set_expanded(null);
  }

  const actions = (
    <>
      <IconButton title={t('importJson')} onClick={import_agents}>
        <Download size={14} />
      </IconButton>
      <IconButton title={t('exportJson')} onClick={export_agents}>
        <Upload size={14} />
      </IconButton>
      <IconButton title={t('newAgent')} onClick={add}>
        <Plus size={14} />
      </IconButton>
    </>
  );

  return (
    <>
      <PanelHeader right={actions}>{t('agents')}</PanelHeader>

      <div className="min-h-0 flex-1 space-y-1.5 overflow-y-auto px-2 pb-3">
        {agents.map((agent, index) => (
          <AgentCard
            key={index}
            agent={agent}
            expanded={index === expanded}
            onToggle={() => set_expanded(index === expanded ? null : index)}
            onDelete={() => remove(agent)}
          />
        ))}

        <div className="-mx-2">
          <PanelHeader>{t('teams')}</PanelHeader>
        </div>
        {teams.map((team, index) => (
          <TeamCard key={index} name={team.name} members={team_members(team, agents)} />
        ))}
      </div>
    </>
  );
}
