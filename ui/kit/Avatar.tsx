import { cx } from './cx';

const text_to_size = 0.42;

function initials(name: string): string {
  const first_letters = name.split(/\s+/).flatMap((word) => [...word].slice(0, 1));
  return first_letters.slice(0, 2).join('').toUpperCase();
}

interface Props {
  name: string;
  size?: number;
  accent?: boolean;
  round?: boolean;
}

export function Avatar({ name, size = 24, accent = false, round = false }: Props) {
  return (
    <span
      className={cx(
        'grid shrink-0 place-items-center border font-medium tracking-tight',
        round ? 'rounded-full' : 'rounded-md',
        accent ? 'border-accent/40 bg-accent/10 text-accent' : 'border-line2 bg-panel2 text-fg/80',
      )}
      style={{ width: size, height: size, fontSize: size * text_to_size }}
    >
      {initials(name)}
    </span>
  );
}
