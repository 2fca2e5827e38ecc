import { useId } from 'react';

export function Logo({ size = 18 }: { size?: number }) {
  const mask_id = useId();

  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      aria-hidden="true"
      className="shrink-0 text-fg"
    >
      <mask id={mask_id}>
        <rect width="24" height="24" fill="white" />
        <circle cx="15" cy="10" r="5.6" fill="black" />
      </mask>
      <circle cx="12" cy="12" r="10.2" fill="none" stroke="currentColor" strokeWidth="1.6" />
      <circle cx="12" cy="12" r="6.6" fill="currentColor" mask={`url(#${mask_id})`} />
    </svg>
  );
}
