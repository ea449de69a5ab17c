import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeAll, beforeEach } from "vitest";
import { thesisStore } from "../core/store";

/**
 * Mounts views into a fresh element for each test and tears them down after it,
 * closing any thesis a test opened. Call once at the top of a view test file.
 */
export function useViewHost(): { host: () => HTMLDivElement; render: (view: ReactNode) => void } {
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
    thesisStore.getState().close();
  });

  return { host: () => host, render: (view) => root.render(view) };
}
