import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeAll, beforeEach } from "vitest";
import { installThesisStore, thesisStore } from "./store";
import type { ThesisStore } from "./thesisStore";

/**
 * Mounts views into a fresh element for each test and tears them down after it,
 * closing any thesis a test opened. Call once at the top of a view test file,
 * with the store its views should find; without one they find the app's store
 * (the shell's, or whatever a module mock puts in its place).
 */
export function useViewHost(store?: ThesisStore): { host: () => HTMLDivElement; render: (view: ReactNode) => void } {
  let root: Root;
  let host: HTMLDivElement;

  beforeAll(() => {
    (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
    if (store) installThesisStore(store);
  });

  beforeEach(() => {
    host = document.createElement("div");
    document.body.append(host);
    root = createRoot(host);
  });

  afterEach(() => {
    act(() => root.unmount());
    host.remove();
    thesisStore.getState().close();
  });

  return { host: () => host, render: (view) => root.render(view) };
}
