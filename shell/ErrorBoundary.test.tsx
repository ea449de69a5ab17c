import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { appIsBroken, ErrorBoundary } from "./ErrorBoundary";
import { createThesisStore } from "../core/thesisStore";
import { useViewHost } from "../core/viewTestKit";

const view = useViewHost(createThesisStore());

describe("a view that fails to draw", () => {
  it("shows the error instead of a blank window, tries again, reloads on request", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    let failing = true;
    const reload = vi.fn();
    function Fragile() {
      if (failing) throw new RangeError("Invalid time value");
      return <p>Tutto bene</p>;
    }
    act(() => view.render(<ErrorBoundary reload={reload}><Fragile /></ErrorBoundary>));
    const screen = view.host().querySelector('[role="alert"]')!;
    expect(screen.textContent).toContain("Si è verificato un errore");
    expect(screen.textContent).toContain("Invalid time value");
    expect(appIsBroken()).toBe(true);

    const [retry, reloadButton] = [...screen.querySelectorAll("button")];
    act(() => reloadButton!.click());
    expect(reload).toHaveBeenCalledTimes(1);
    failing = false;
    act(() => retry!.click());
    expect(view.host().textContent).toBe("Tutto bene");
    expect(appIsBroken()).toBe(false);
  });
});
