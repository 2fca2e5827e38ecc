import type { Page } from './page';

/** Goes from the workbench, or from another section, to this section of the settings. */
export async function show_section(page: Page, id: string): Promise<void> {
  if (!(await page.has('#settings-page'))) await page.click('#sb-settings');
  await page.click(`[data-section="${id}"]`);
}
