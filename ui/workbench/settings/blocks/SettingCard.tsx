import type { ReactNode } from 'react';

interface Props {
  id?: string;
  caption?: string;
  /** The rows; a line is drawn between each two. */
  children: ReactNode;
}

export function SettingCard({ id, caption, children }: Props) {
  return (
    <section id={id} aria-label={caption} className="mb-8">
      {caption && (
        <h2 className="mb-2.5 font-medium text-[11px] text-mute uppercase tracking-[0.08em]">
          {caption}
        </h2>
      )}
      <div className="divide-y divide-line rounded-xl border border-line bg-panel px-5">
        {children}
      </div>
    </section>
  );
}
