/** As the `ref` of whichever row is selected, keeps that row in sight. */
export function scroll_into_view(row: HTMLElement | null): void {
  row?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}
