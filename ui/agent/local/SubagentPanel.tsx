import { Ban, Check, Circle, Square, X } from 'lucide-react';
import { IconButton } from '@/kit/IconButton';
import { Spinner } from '@/kit/Spinner';
import { type SubagentRecord, SubagentStore } from './subagent_store';

const role_names = new Map([
  ['analyst', 'аналитик'],
  ['skeptic', 'скептик'],
  ['planner', 'планировщик'],
  ['researcher', 'исследователь'],
  ['tester', 'тестировщик'],
  ['reviewer', 'ревьюер'],
  ['coder', 'программист'],
  ['worker', 'исполнитель'],
]);

const statuses = {
  queued: { text: 'в очереди', mark: <Circle size={13} /> },
  running: { text: 'работает', mark: <Spinner /> },
  done: { text: 'готово', mark: <Check size={13} className="text-success" /> },
  stopped: { text: 'остановлен', mark: <Ban size={13} /> },
  error: { text: 'ошибка', mark: <X size={13} className="text-error" /> },
};

function SubagentRow({ sub }: { sub: SubagentRecord }) {
  const { id, role, task, status, log } = sub;

  return (
    <li data-subagent={status} title={task} className="flex h-7 items-center gap-2 text-mute">
      <span className="shrink-0">{statuses[status].mark}</span>
      <span className="max-w-[40%] shrink-0 truncate text-fg">
        {role_names.get(role.toLowerCase()) ?? role}
      </span>
      <span className="min-w-0 flex-1 truncate">{log.at(-1) ?? task}</span>
      <span className="shrink-0">{statuses[status].text}</span>

      {(status === 'running' || status === 'queued') && (
        <IconButton title="Остановить под-агента" onClick={() => SubagentStore.getState().stop(id)}>
          <Square size={10} fill="currentColor" />
        </IconButton>
      )}
    </li>
  );
}

export function SubagentPanel() {
  const subs = SubagentStore((state) => state.subs);
  if (subs.length === 0) return null;

  const running = subs.filter((sub) => sub.status === 'running');

  return (
    <section
      id="subagents"
      className="rounded-lg border border-line bg-panel2 px-3 py-2 text-[12px]"
    >
      <h3 className="pb-1 text-mute">
        Под-агенты · работают {running.length} из {subs.length}
      </h3>
      <ul className="max-h-40 overflow-y-auto">
        {subs.map((sub) => (
          <SubagentRow key={sub.id} sub={sub} />
        ))}
      </ul>
    </section>
  );
}
