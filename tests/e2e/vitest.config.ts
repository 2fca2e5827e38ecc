import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import { alias } from '../../vite.config.ts';
import { patience_ms } from '../support/waiting.ts';

export default defineConfig({
  resolve: { alias },
  test: {
    include: ['tests/e2e/**/*.test.ts'],
    // A journey keeps a display server, the host and a web process busy.
    maxWorkers: Math.ceil(availableParallelism() / 2),
    testTimeout: 4 * patience_ms,
    hookTimeout: 2 * patience_ms,
    expect: { poll: { timeout: patience_ms } },
  },
});
