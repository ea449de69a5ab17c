import { describe, expect, it, vi } from "vitest";
import { typedInvoke, type Listen } from "../core/host";
import { EDITOR_MENU_EVENT, startEditorMenu, type EditorMenuItem } from "./editorMenu";

/** The host's side of the channel: what the page registered, and the event a chosen entry sends. */
function fakeHost(answer: (args: Record<string, unknown>) => Promise<unknown> = async () => null) {
  const sent: unknown[] = [];
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const invoke = typedInvoke(async (name, args) => {
    expect(name).toBe("editor_menu_set");
    sent.push(args.entries);
    return answer(args);
  });
  const listen: Listen = (event, fn) => {
    const fns = listeners.get(event) ?? new Set();
    listeners.set(event, fns);
    fns.add(fn);
    return () => fns.delete(fn);
  };
  const choose = (payload: unknown) => {
    for (const fn of listeners.get(EDITOR_MENU_EVENT) ?? []) fn(payload);
  };
  return { invoke, listen, sent, choose, listening: () => listeners.get(EDITOR_MENU_EVENT)?.size ?? 0 };
}

/** A change source the test fires by hand. */
function changeSource() {
  const fns = new Set<() => void>();
  return { subscribe: (fn: () => void) => (fns.add(fn), () => fns.delete(fn)), fire: () => fns.forEach((fn) => fn()) };
}

const flush = () => new Promise((r) => setTimeout(r, 0));

describe("the editor's context menu entries", () => {
  it("registers the list at start and again only when a change alters it", () => {
    const host = fakeHost();
    const lang = changeSource();
    let word = "Sinonimi";
    const items = (): EditorMenuItem[] => [
      { id: "assistant", label: () => word, run: () => {} },
      { id: "dictate-here", label: () => "Detta qui", run: () => {} },
    ];
    startEditorMenu({ invoke: host.invoke, listen: host.listen, items, changes: [lang.subscribe] });
    lang.fire();
    word = "Synonyms";
    lang.fire();
    expect(host.sent).toEqual([
      [{ id: "assistant", label: "Sinonimi" }, { id: "dictate-here", label: "Detta qui" }],
      [{ id: "assistant", label: "Synonyms" }, { id: "dictate-here", label: "Detta qui" }],
    ]);
  });

  it("places the caret and runs the chosen entry by its id, and does nothing for an unknown id, a bad payload or an entry gone since", () => {
    const host = fakeHost();
    const runs: string[] = [];
    let items: EditorMenuItem[] = ["assistant", "read-aloud"].map((id) => ({ id, label: () => id, run: () => runs.push(id) }));
    startEditorMenu({ invoke: host.invoke, listen: host.listen, items: () => items, changes: [], beforeRun: () => runs.push("caret") });
    for (const payload of [{ id: "read-aloud" }, { id: "nope" }, { id: 3 }, "assistant", null, { id: "assistant" }]) host.choose(payload);
    // The thesis was frozen while the menu was still open.
    items = [];
    host.choose({ id: "assistant" });
    expect(runs).toEqual(["caret", "read-aloud", "caret", "assistant"]);
  });

  it("sends a refused list again at the next change, and stops listening when stopped", async () => {
    const refuse = vi.fn(async () => {
      throw new Error("troppe voci nel menu");
    });
    const host = fakeHost(refuse);
    const change = changeSource();
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const stop = startEditorMenu({
      invoke: host.invoke,
      listen: host.listen,
      items: () => [{ id: "assistant", label: () => "Sinonimi", run: () => {} }],
      changes: [change.subscribe],
    });
    await flush();
    change.fire();
    await flush();
    expect(host.sent).toHaveLength(2);
    expect(warn).toHaveBeenCalledWith("[menu] troppe voci nel menu");
    warn.mockRestore();

    stop();
    change.fire();
    expect(host.sent).toHaveLength(2);
    expect(host.listening()).toBe(0);
  });
});
