// The window's shortcuts and the chapter editor's own keys meet on the same key presses.
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { newThesis } from "../core/thesisDefaults";
import type { Chapter, EditorNode } from "../core/thesisTypes";
import { useViewHost } from "../core/viewTestKit";
import { currentEditor } from "../editor/currentEditor";
import { ChapterEditor } from "../editor/view/ChapterEditor";
import { thesisStore } from "./appStore";
import { persistence } from "./persistence";
import { installShortcuts } from "./shortcuts";

vi.mock("./persistence", () => ({ persistence: { saveThesis: vi.fn(async () => true) } }));

const view = useViewHost(thesisStore);

const para = (id: string, text: string): EditorNode => ({ type: "paragraph", attrs: { id }, content: [{ type: "text", text }] });
const chapter = (id: string, title: string, ...content: EditorNode[]): Chapter => ({ id, title, numbered: true, content: { type: "doc", content } });

function open(chapters: Chapter[]) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters }, null);
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

describe("shortcuts in the chapter editor", () => {
  it.each([
    ["Ctrl+Shift+X strikes through without saving", "X", 88, true, []],
    ["Ctrl+Shift+S in the text saves under a new name and leaves the text alone", "S", 83, false, [[true]]],
  ])("%s", (_case, key, keyCode, struck, saves) => {
    const editor = open([chapter("a", "Primo", para("p1", "uno"))]);
    const stop = installShortcuts(window);
    act(() => {
      editor.commands.setTextSelection({ from: 1, to: 4 });
      editor.view.dom.dispatchEvent(new KeyboardEvent("keydown", { key, keyCode, ctrlKey: true, shiftKey: true, bubbles: true, cancelable: true }));
    });
    stop();
    expect(editor.isActive("strike")).toBe(struck);
    expect(vi.mocked(persistence.saveThesis).mock.calls).toEqual(saves);
  });
});

it("Ctrl+Shift+A in the text opens the assistant and leaves the text alone", () => {
  const editor = open([chapter("a", "Primo", para("p1", "uno"))]);
  const stop = installShortcuts(window);
  act(() => {
    editor.view.dom.dispatchEvent(new KeyboardEvent("keydown", { key: "A", keyCode: 65, ctrlKey: true, shiftKey: true, bubbles: true, cancelable: true }));
  });
  stop();
  expect(thesisStore.getState().panel).toBe("assistant");
  expect(editor.getText()).toBe("uno");
});
