import { type StandIn, start_stand_in } from '@tools/stand-in/stand_in';
import { test } from 'vitest';
import { Desktop } from './desktop';
import { reserve_address } from './ports';

/**
 * A test with a desktop of its own and, if it asks for one, a stand-in for the service (see
 * `start_signed_in`). A failure leaves a picture of the screen in build/.
 */
export const journey = test.extend<{ desktop: Desktop; service: StandIn }>({
  desktop: async ({ task }, use) => {
    const desktop = await Desktop.start();
    await use(desktop);
    if (task.result?.state === 'fail') await desktop.screenshot(`failed ${task.name}`);
    await desktop.stop();
  },

  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's needs from this pattern.
  service: async ({}, use) => {
    // Its port stays reserved after a journey closes it, so that no other service can answer there.
    const { port, release } = await reserve_address();
    const service = await start_stand_in({ port });
    await use(service);
    await service.close();
    release();
  },
});
