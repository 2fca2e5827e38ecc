import { cx } from '@/kit/cx';
import { PanelNote } from '@/kit/PanelNote';

const line_styles = {
  meta: 'text-mute',
  hunk: 'text-info',
  add: 'bg-green-500/10 text-notice',
  del: 'bg-red-500/10 text-error',
  ctx: 'text-fg/75',
};

export function diff_line_kind(line: string): keyof typeof line_styles {
  if (/^(\+\+\+|---|diff |index )/.test(line)) return 'meta';
  if (line.startsWith('@@')) return 'hunk';
  if (line.startsWith('+')) return 'add';
  if (line.startsWith('-')) return 'del';
  return 'ctx';
}

/** Colours the text of a unified diff. */
export function DiffView({ text }: { text: string }) {
  if (text.trim() === '') return <PanelNote>Нет изменений</PanelNote>;

  return (
    <div className="w-max min-w-full py-2 font-mono text-[11.5px] leading-[1.45]">
      {text.split('\n').map((line, index) => (
        <div key={index} className={cx('whitespace-pre px-3', line_styles[diff_line_kind(line)])}>
          {line || ' '}
        </div>
      ))}
    </div>
  );
}
