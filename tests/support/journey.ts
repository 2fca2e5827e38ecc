import { test } from 'vitest';
import { Desktop } from './desktop';

/** A test with a desktop of its own. A failure leaves a picture of the screen in build/. */
export const journey = test.extend<{ desktop: Desktop }>({
  desktop: async ({ task }, use) => {
    const desktop = await Desktop.start();
    await use(desktop);
    if (task.result?.state === 'fail') await desktop.screenshot(`failed ${task.name}`);
    await desktop.stop();
  },
});
