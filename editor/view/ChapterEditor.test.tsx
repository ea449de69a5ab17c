import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { Chapter, EditorNode } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { ChapterEditor } from "./ChapterEditor";
import { viewTestStore } from "./viewTestStore";


const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

const para = (id: string, text: string): EditorNode => ({ type: "paragraph", attrs: { id }, content: [{ type: "text", text }] });
const chapter = (id: string, title: string, ...content: EditorNode[]): Chapter => ({ id, title, numbered: true, content: { type: "doc", content } });

function open(chapters: Chapter[], extra: object = {}) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters, ...extra }, null);
  act(() => view.render(<ChapterEditor />));
  return currentEditor()!;
}

const storedText = (id: string) =>
  JSON.stringify(thesisStore.getState().project!.chapters.find((c) => c.id === id)!.content);

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const firstChapterContent = () => thesisStore.getState().project!.chapters[0]!.content;

/** Types a letter at the start of the text and lets the hand-over happen: the first chapter as the store then holds it. */
function typeAtStartAndHandOver() {
  const editor = currentEditor()!;
  act(() => {
    editor.commands.insertContentAt(2, "X");
  });
  act(() => vi.advanceTimersByTime(300));
  const after = firstChapterContent();
  expect(after).toEqual(editor.getJSON());
  return after;
}

const typeAtEnd = (text: string) => {
  const editor = currentEditor()!;
  act(() => {
    editor.commands.insertContentAt(editor.state.doc.content.size - 1, text);
  });
};

describe("the chapter editor and the store", () => {
  it("hands the text over only after 300 ms without typing", () => {
    open([chapter("a", "Primo", para("p1", "uno"))]);
    const update = vi.spyOn(thesisStore.getState(), "updateChapter");
    for (const letter of ["d", "u", "e"]) {
      typeAtEnd(letter);
      act(() => vi.advanceTimersByTime(250));
    }
    expect(storedText("a")).not.toContain("unodue");
    act(() => vi.advanceTimersByTime(300));
    expect(storedText("a")).toContain("unodue");
    expect(update).toHaveBeenCalledTimes(1);
  });

  it("hands over the editor's whole document, sharing the blocks typing left alone with the previous hand-over", () => {
    const editor = open([chapter("a", "Primo", para("p1", "uno"), para("p2", "due"), para("p3", "tre"))]);
    typeAtEnd(" e quattro");
    act(() => vi.advanceTimersByTime(300));
    const before = firstChapterContent();
    expect(before).toEqual(editor.getJSON());
    const after = typeAtStartAndHandOver();
    expect(after.content[0]).not.toBe(before.content[0]);
    after.content.slice(1).forEach((block, i) => expect(block).toBe(before.content[i + 1]));
  });

  it("hands the stored objects back for the blocks typing left alone after a chapter is shown again, and the editor's form for a block it reads differently", () => {
    open([chapter("a", "Primo", para("p1", "uno"), para("p2", "due"), para("p3", "tre")), chapter("b", "Secondo", para("q1", "altro"))]);
    typeAtEnd(" e quattro");
    act(() => vi.advanceTimersByTime(300));
    act(() => thesisStore.getState().selectChapter("b"));
    // The third block as an older file might hold it: its text in two runs the editor joins.
    const before = firstChapterContent();
    const split = { ...before.content[2]!, content: [{ type: "text", text: "tre e " }, { type: "text", text: "quattro" }] };
    act(() => thesisStore.getState().updateChapter("a", { content: { ...before, content: [before.content[0]!, before.content[1]!, split] } }));
    act(() => thesisStore.getState().selectChapter("a"));
    const after = typeAtStartAndHandOver();
    expect(after.content[0]).not.toBe(before.content[0]);
    expect(after.content[1]).toBe(before.content[1]);
    expect(after.content[2]!.content).toEqual([{ type: "text", text: "tre e quattro" }]);
  });

  it("loses nothing when the chapter changes in the middle of typing, and shows the new one", () => {
    const editor = open([chapter("a", "Primo", para("p1", "uno")), chapter("b", "Secondo", para("p2", "due"))]);
    typeAtEnd(" e mezzo");
    act(() => thesisStore.getState().selectChapter("b"));
    expect(storedText("a")).toContain("uno e mezzo");
    expect(editor.getText()).toBe("due");
    expect(editor.state.selection.from).toBe(1);
    // The other chapter's edits are not in this one's undo history.
    act(() => {
      editor.commands.undo();
    });
    expect(editor.getText()).toBe("due");
    act(() => vi.advanceTimersByTime(1000));
    expect(storedText("b")).not.toContain("mezzo");
  });

  it("keeps the readable text of a stored chapter with a node it does not know, on opening and on a switch", () => {
    const odd = { type: "equation", attrs: { tex: "x" }, content: [{ type: "text", text: "x" }] } as EditorNode;
    const editor = open([chapter("a", "Primo", para("p1", "uno"), odd), chapter("b", "Secondo", odd, para("p2", "due"))]);
    expect(editor.getText()).toContain("uno");
    act(() => thesisStore.getState().selectChapter("b"));
    expect(editor.getText()).toContain("due");
    typeAtEnd("!");
    act(() => vi.advanceTimersByTime(300));
    expect(storedText("b")).toContain("due!");
  });

  it("hands pending text over when save asks for it", async () => {
    open([chapter("a", "Primo", para("p1", "uno"))]);
    typeAtEnd("!");
    const { flushEditor } = await import("../../core/flushEditor");
    flushEditor();
    expect(storedText("a")).toContain("uno!");
  });

  it("gives every top-level block an identifier when the chapter is shown", () => {
    open([chapter("a", "Primo", { type: "paragraph", content: [{ type: "text", text: "senza" }] }, para("p1", "con"))]);
    const blocks = thesisStore.getState().project!.chapters[0]!.content.content;
    expect(blocks.map((b) => b.attrs?.id)).toEqual([expect.stringMatching(/^.{10}$/), "p1"]);
  });

  it.each([
    ["frozen", { frozen: { at: 1, salt: "0".repeat(32), pinHash: "0".repeat(64) } }, {}],
    ["approved", {}, { approval: { status: "approved" as const, hash: "", code: "", sentAt: 0 } }],
  ])("is read-only when the thesis is %s", (_case, thesisExtra, chapterExtra) => {
    const editor = open([{ ...chapter("a", "Primo", para("p1", "uno")), ...chapterExtra }], thesisExtra);
    expect(editor.isEditable).toBe(false);
    expect(view.host().querySelector(".editor-toolbar")).toBeNull();
    expect(view.host().querySelector<HTMLInputElement>(".chapter-title-field")!.readOnly).toBe(true);
  });

  it("scrolls to a navigation target 80 ms after it is set and flashes it", () => {
    open([chapter("a", "Primo", para("p1", "uno")), chapter("b", "Secondo", para("p2", "due"), { type: "heading", attrs: { id: "h2", level: 2 }, content: [{ type: "text", text: "Metodo" }] })]);
    act(() => thesisStore.getState().navigateTo("h2"));
    const target = view.host().querySelector('[data-id="h2"]')!;
    expect(target.classList.contains("flash-target")).toBe(false);
    act(() => vi.advanceTimersByTime(80));
    expect(target.classList.contains("flash-target")).toBe(true);
    expect(thesisStore.getState().scrollTarget).toBeNull();
    act(() => vi.advanceTimersByTime(1600));
    expect(target.classList.contains("flash-target")).toBe(false);
  });

  it("writes the title to the store and Enter moves into the text", () => {
    const editor = open([chapter("a", "Primo", para("p1", "uno"))]);
    const field = view.host().querySelector<HTMLInputElement>(".chapter-title-field")!;
    act(() => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      set.call(field, "Primo capitolo");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(thesisStore.getState().project!.chapters[0]!.title).toBe("Primo capitolo");
    act(() => {
      editor.commands.setTextSelection(4);
      field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
    });
    expect(editor.state.selection.from).toBe(1);
    expect(thesisStore.getState().project!.chapters[0]!.title).toBe("Primo capitolo");
  });

  it("remembers the zoom chosen for the page", () => {
    open([chapter("a", "Primo", para("p1", "uno"))]);
    const zoom = view.host().querySelector<HTMLSelectElement>('select[aria-label="Zoom"]')!;
    expect([...zoom.options].map((o) => o.textContent)).toEqual(["75 %", "90 %", "100 %", "110 %", "125 %", "150 %"]);
    act(() => {
      zoom.value = "1.25";
      zoom.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(view.host().querySelector<HTMLElement>(".chapter-page")!.style.zoom).toBe("1.25");
    expect(localStorage.getItem("folium.zoom")).toBe("1.25");
    act(() => view.render(<></>));
    act(() => view.render(<ChapterEditor />));
    expect(view.host().querySelector<HTMLSelectElement>('select[aria-label="Zoom"]')!.value).toBe("1.25");
  });

  it("shows text changed from outside the editor, keeping the cursor near where it was", () => {
    const editor = open([chapter("a", "Primo", para("p1", "uno due tre"))]);
    act(() => {
      editor.commands.setTextSelection(5);
    });
    act(() => thesisStore.getState().updateChapter("a", { content: { type: "doc", content: [para("p1", "uno due tre quattro")] } }));
    expect(editor.getText()).toBe("uno due tre quattro");
    expect(editor.state.selection.from).toBe(5);
  });
});

describe("the formatting bar", () => {
  const button = (label: string) => view.host().querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`)!;
  /** The bar as it shows after the next frame. */
  const bar = () => {
    act(() => vi.advanceTimersByTime(20));
    return { bold: button("Grassetto").getAttribute("aria-pressed"), undo: !button("Annulla").disabled, redo: !button("Ripeti").disabled };
  };

  it("follows the caret into bold text and out of it, the letters it takes, undo and redo", () => {
    const bold: EditorNode = { type: "text", text: "due", marks: [{ type: "bold" }] };
    const editor = open([chapter("a", "Primo", { type: "paragraph", attrs: { id: "p1" }, content: [{ type: "text", text: "uno " }, bold] })]);
    act(() => void editor.commands.setTextSelection(3));
    expect(bar()).toEqual({ bold: "false", undo: false, redo: false });
    act(() => void editor.commands.setTextSelection(7));
    expect(bar()).toEqual({ bold: "true", undo: false, redo: false });
    // Typing along the line: the marks stay, undo becomes possible.
    act(() => void editor.commands.insertContent("e"));
    expect(bar()).toEqual({ bold: "true", undo: true, redo: false });
    // Bold switched off at the caret: the next letter is plain.
    act(() => void editor.commands.toggleBold());
    expect(bar()).toEqual({ bold: "false", undo: true, redo: false });
    act(() => void editor.commands.undo());
    expect(bar()).toMatchObject({ redo: true });
  });
});
