/** For the round buttons of the composer's tool row. Each adds its own height. */
export const pill_class =
  'flex max-w-44 items-center gap-1 rounded-full px-2 text-fg/70 transition-colors enabled:hover:bg-hover enabled:hover:text-fg disabled:opacity-40 aria-expanded:bg-hover aria-pressed:bg-accent/15 aria-pressed:text-fg';
