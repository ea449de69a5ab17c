import { beforeEach, describe, expect, it, vi } from "vitest";
import { persistence } from "./persistence";
import { installShortcuts } from "./shortcuts";

vi.mock("./persistence", () => ({
  persistence: { saveThesis: vi.fn(async () => true), openThesis: vi.fn(async () => undefined) },
}));

beforeEach(() => vi.clearAllMocks());

describe("keyboard shortcuts", () => {
  it.each<[string, KeyboardEventInit, string | null]>([
    ["Ctrl+S saves", { key: "s", ctrlKey: true }, "save"],
    ["⌘S saves", { key: "s", metaKey: true }, "save"],
    ["Ctrl+Shift+S saves as", { key: "S", ctrlKey: true, shiftKey: true }, "save as"],
    ["Ctrl+O opens", { key: "o", ctrlKey: true }, "open"],
    ["Ctrl+Shift+O does nothing", { key: "O", ctrlKey: true, shiftKey: true }, null],
    ["Ctrl+Alt+S does nothing", { key: "s", ctrlKey: true, altKey: true }, null],
    ["a plain s is typing", { key: "s" }, null],
  ])("%s", (_case, init, action) => {
    const stop = installShortcuts(window);
    const event = new KeyboardEvent("keydown", { ...init, cancelable: true });
    window.dispatchEvent(event);
    stop();

    const done = [
      ...vi.mocked(persistence.saveThesis).mock.calls.map(([saveAs]) => (saveAs ? "save as" : "save")),
      ...vi.mocked(persistence.openThesis).mock.calls.map(() => "open"),
    ];
    expect(done).toEqual(action ? [action] : []);
    // The browser's own page save or file open must not come up as well.
    expect(event.defaultPrevented).toBe(action !== null);
  });

  it("stops listening when removed", () => {
    installShortcuts(window)();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "s", ctrlKey: true }));
    expect(persistence.saveThesis).not.toHaveBeenCalled();
  });
});
