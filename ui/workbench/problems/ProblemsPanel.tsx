import { useState } from 'react';
import { relative_path } from '@/base/paths';
import type { DiagTool } from '@/bridge/workspace_records';
import { Button } from '@/kit/Button';
import { cx } from '@/kit/cx';
import { ErrorLine } from '@/kit/ErrorLine';
import { PanelHeader } from '@/kit/PanelHeader';
import { NoWorkspaceNote, PanelNote } from '@/kit/PanelNote';
import { use_request } from '@/kit/use_request';
import { WorkspaceStore } from '@/state/workspace_store';
import { open_problem, type Report, run_tool } from './diagnostics';
import type { Problem } from './parsers';

const tools: DiagTool[] = ['tsc', 'eslint'];

function Summary({ report: { problems, raw } }: { report: Report }) {
  if (raw) {
    return (
      <pre className="whitespace-pre-wrap break-words px-4 py-2 text-[11px] text-mute">{raw}</pre>
    );
  }
  if (problems.length === 0)
    return <p className="px-4 py-2 text-[12px] text-notice">Проблем нет</p>;

  const errors = problems.filter((problem) => problem.severity === 'error').length;
  return (
    <p className="px-4 py-2 text-[11px] text-mute">
      ошибок: {errors}, предупреждений: {problems.length - errors}
    </p>
  );
}

function ProblemRow({ problem, workspace }: { problem: Problem; workspace: string }) {
  const { file, line, col, severity, code, message } = problem;

  return (
    <button
      type="button"
      onClick={() => open_problem(workspace, problem)}
      className="block w-full break-words px-4 py-1.5 text-left hover:bg-hover"
    >
      <span
        className={cx('block text-[12px]', severity === 'error' ? 'text-error' : 'text-warning')}
      >
        {message}
      </span>
      <span className="block text-[10.5px] text-mute">
        {relative_path(file, workspace)}:{line}:{col} · {code}
      </span>
    </button>
  );
}

export function ProblemsPanel() {
  const workspace = WorkspaceStore((state) => state.workspace);
  const { value: report, error, busy, track } = use_request<Report>();
  const [last_tool, set_last_tool] = useState<DiagTool | null>(null);

  function run(tool: DiagTool) {
    if (!workspace) return;
    set_last_tool(tool);
    track(run_tool(workspace, tool));
  }

  function status() {
    if (!workspace) return <NoWorkspaceNote />;
    if (busy) return <PanelNote>Выполняется {last_tool}…</PanelNote>;
    if (error !== null) return <ErrorLine className="mx-3">{error}</ErrorLine>;
    if (!report) return <PanelNote>Запустите tsc или eslint для этой папки</PanelNote>;
    return <Summary report={report} />;
  }

  return (
    <>
      <PanelHeader
        right={tools.map((tool) => (
          <Button
            key={tool}
            size="tiny"
            disabled={busy}
            onClick={() => run(tool)}
            className="ml-0.5"
          >
            {tool}
          </Button>
        ))}
      >
        Проблемы
      </PanelHeader>

      <div className="min-h-0 flex-1 overflow-y-auto pb-2">
        {status()}
        {workspace &&
          report?.problems.map((problem, index) => (
            <ProblemRow key={index} problem={problem} workspace={workspace} />
          ))}
      </div>
    </>
  );
}
