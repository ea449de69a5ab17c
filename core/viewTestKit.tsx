import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeAll, beforeEach } from "vitest";
import type { ThesisStore } from "./thesisStore";
import { ThesisStoreContext } from "./useThesis";

/**
 * Mounts views into a fresh element for each test, with `store` (when given) as
 * the store they reach, and tears them down after it, closing any thesis a test
 * opened. Call once at the top of a view test file.
 */
export function useViewHost(store?: ThesisStore): { host: () => HTMLDivElement; render: (view: ReactNode) => void } {
  let root: Root;
  let host: HTMLDivElement;

  beforeAll(() => {
    (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
  });

  beforeEach(() => {
    host = document.createElement("div");
    document.body.append(host);
    root = createRoot(host);
  });

  afterEach(() => {
    act(() => root.unmount());
    host.remove();
    store?.getState().close();
  });

  return {
    host: () => host,
    render: (view) => root.render(store ? <ThesisStoreContext value={store}>{view}</ThesisStoreContext> : view),
  };
}
