import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import autoprefixer from 'autoprefixer';
import tailwindcss from 'tailwindcss';
import { defineConfig } from 'vite';
import manifest from './package.json' with { type: 'json' };

const in_repository = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export const alias = {
  '@': in_repository('ui'),
  '@config': in_repository('config'),
  '@tests': in_repository('tests'),
  '@tools': in_repository('tools'),
};

export const define = { __APP_VERSION__: JSON.stringify(manifest.version) };

export default defineConfig({
  root: in_repository('ui'),
  plugins: [react()],
  resolve: { alias },
  define,
  css: {
    postcss: { plugins: [tailwindcss(in_repository('tailwind.config.ts')), autoprefixer()] },
  },
  build: {
    outDir: in_repository('dist'),
    emptyOutDir: true,
    chunkSizeWarningLimit: 4096,
    modulePreload: false,
    reportCompressedSize: false,
  },
});
