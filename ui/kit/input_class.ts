/** For single-line text inputs and drop-down lists. */
export const input_class =
  'h-8 rounded-md border border-line2 bg-bg px-2.5 text-fg outline-none placeholder:text-mute/70 focus:border-accent/60';
