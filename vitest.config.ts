import { defineConfig } from 'vitest/config';
import { alias, define } from './vite.config.ts';

export default defineConfig({
  resolve: { alias },
  define,
  test: {
    passWithNoTests: true,
    testTimeout: 30_000,
    projects: [
      {
        extends: true,
        test: {
          name: 'page',
          include: ['ui/**/*.test.{ts,tsx}'],
          environment: 'jsdom',
          setupFiles: ['tests/support/page_setup.ts'],
        },
      },
      {
        extends: true,
        test: { name: 'tools', include: ['{tools,scripts}/**/*.test.ts'], environment: 'node' },
      },
    ],
  },
});
