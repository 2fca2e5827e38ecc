import { useMemo } from 'react';
import { line_diff } from '@/base/line_diff';
import { cx } from '@/kit/cx';
import type { Patch } from './patch_review';

const looks = {
  add: { mark: '+ ', style: 'bg-green-500/10 text-notice' },
  del: { mark: '- ', style: 'bg-red-500/10 text-error' },
  ctx: { mark: '  ', style: 'text-fg/60' },
};

function bring_to_centre(row: HTMLElement | null) {
  row?.scrollIntoView({ block: 'center' });
}

/** The whole file, opened at its first change. Lines wrap, so that nothing hides off screen. */
export function PatchDiff({ patch }: { patch: Patch }) {
  const lines = useMemo(() => line_diff(patch.old ?? '', patch.next), [patch]);
  const first_change = lines.findIndex((line) => line.kind !== 'ctx');

  return (
    <div className="min-h-0 overflow-y-auto border-line border-y py-2 font-mono text-[12px] leading-[1.5]">
      {lines.map(({ kind, text }, index) => (
        <div
          key={index}
          ref={index === first_change ? bring_to_centre : undefined}
          className={cx('flex whitespace-pre-wrap px-4', looks[kind].style)}
        >
          <span className="select-none whitespace-pre">{looks[kind].mark}</span>
          <span className="min-w-0 break-words">{text}</span>
        </div>
      ))}
    </div>
  );
}
