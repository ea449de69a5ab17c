// The app's entries in the editor's native context menu, against the real store
// and chapter editor with a fake host in place of the desktop one.
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setUiLanguage } from "../base/i18n";
import { typedInvoke, type Listen } from "../core/host";
import { newThesis } from "../core/thesisDefaults";
import { useViewHost } from "../core/viewTestKit";
import { currentEditor } from "../editor/currentEditor";
import { EDITOR_MENU_EVENT } from "../editor/editorMenu";
import { ChapterEditor } from "../editor/view/ChapterEditor";
import { thesisStore } from "./appStore";
import { startAppEditorMenu } from "./editorMenuEntries";

const view = useViewHost(thesisStore);

function fakeHost() {
  const registered: unknown[] = [];
  const listeners = new Set<(payload: unknown) => void>();
  const invoke = typedInvoke(async (_name, args) => (registered.push(args.entries), null));
  const listen: Listen = (event, fn) => {
    if (event === EDITOR_MENU_EVENT) listeners.add(fn);
    return () => listeners.delete(fn);
  };
  const choose = (id: string) => act(() => listeners.forEach((fn) => fn({ id })));
  return { invoke, listen, registered, choose };
}

function openThesis(text: string) {
  const state = thesisStore.getState();
  const paragraph = { type: "paragraph", attrs: { id: "p1" }, content: [{ type: "text", text }] };
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [{ id: "c1", title: "Primo", numbered: true, content: { type: "doc", content: [paragraph] } }] }, null);
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

const assistantEntry = (label: string) => [{ id: "assistant", label }];
let stop = () => {};

afterEach(async () => {
  stop();
  vi.restoreAllMocks();
  await act(() => setUiLanguage("it"));
});

describe("the editor's context menu in the desktop app", () => {
  it("offers the assistant while the thesis can be edited, in the interface language, and nothing once it is frozen", async () => {
    const host = fakeHost();
    stop = startAppEditorMenu(thesisStore, host.invoke, host.listen);
    openThesis("Il porto cresce.");
    await act(() => setUiLanguage("en"));
    act(() => thesisStore.getState().freeze({ at: 1, salt: "00".repeat(16), pinHash: "x" }));
    expect(host.registered).toEqual([[], assistantEntry("Sinonimi e suggerimenti"), assistantEntry("Synonyms and suggestions"), []]);

    // A late event from a menu opened before the freeze opens nothing.
    host.choose("assistant");
    expect(thesisStore.getState().panel).toBe(null);
  });

  // "Il porto cresce.": "porto" spans 4..9 and "cresce" 10..16.
  it.each<[string, { from: number; to: number }, { inEditor: boolean; pos: number } | null, { from: number; to: number }]>([
    ["with no right click, on the caret as Ctrl+Shift+A", { from: 6, to: 6 }, null, { from: 6, to: 6 }],
    ["on the right-clicked word, where WebKit left the caret elsewhere", { from: 6, to: 6 }, { inEditor: true, pos: 12 }, { from: 12, to: 12 }],
    ["on the selection a right click fell inside", { from: 4, to: 9 }, { inEditor: true, pos: 7 }, { from: 4, to: 9 }],
    ["on the caret when the menu was opened outside the text", { from: 6, to: 6 }, { inEditor: false, pos: 12 }, { from: 6, to: 6 }],
  ])("opens the assistant %s, and leaves it open when chosen again", (_case, before, click, after) => {
    const host = fakeHost();
    stop = startAppEditorMenu(thesisStore, host.invoke, host.listen);
    const editor = openThesis("Il porto cresce.");
    act(() => editor.commands.setTextSelection(before));
    if (click) {
      vi.spyOn(editor.view, "posAtCoords").mockReturnValue({ pos: click.pos, inside: -1, affinity: 0 });
      const target = click.inEditor ? editor.view.dom.querySelector("p")! : document.body;
      target.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, clientX: 5, clientY: 5 }));
    }
    host.choose("assistant");
    expect(thesisStore.getState().panel).toBe("assistant");
    host.choose("assistant");
    expect(thesisStore.getState().panel).toBe("assistant");
    const { from, to } = editor.state.selection;
    expect({ from, to }).toEqual(after);
    expect(editor.getText()).toBe("Il porto cresce.");
  });
});
