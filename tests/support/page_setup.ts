import '@testing-library/jest-dom/vitest';
import { cleanup, configure } from '@testing-library/react';
import { afterEach, beforeEach, vi } from 'vitest';
import type { StateCreator } from 'zustand';

const store_resets = vi.hoisted(() => [] as (() => void)[]);

// Stores live as long as their module, so each is noted here and put back after every test.
vi.mock('zustand', async (import_original) => {
  const zustand = await import_original<typeof import('zustand')>();

  function create_noted(creator: StateCreator<unknown>) {
    const store = zustand.create(creator);
    store_resets.push(() => store.setState(store.getInitialState(), true));
    return store;
  }

  const create = (creator?: StateCreator<unknown>) =>
    creator ? create_noted(creator) : create_noted;
  return { ...zustand, create };
});

// A loaded machine can take far longer than the default second to render.
configure({ asyncUtilTimeout: 10_000 });

// jsdom neither lays out nor draws, and so leaves these out.
Element.prototype.scrollIntoView = () => {};
Element.prototype.scrollTo = () => {};
Range.prototype.getClientRects = () => document.body.getClientRects();
HTMLCanvasElement.prototype.getContext = () => null;
window.ResizeObserver = class {
  observe() {}
  unobserve() {}
  disconnect() {}
};

beforeEach(() => {
  vi.spyOn(globalThis, 'setTimeout');
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();

  // One that outlived the last test would fire when there is no document any more.
  for (const timer of vi.mocked(setTimeout).mock.results) clearTimeout(timer.value);
  vi.restoreAllMocks();
  vi.unstubAllGlobals();

  for (const reset of store_resets) reset();
  localStorage.clear();
  delete window.zubHost;
});
