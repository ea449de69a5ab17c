import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import { NodeSelection, TextSelection } from "@tiptap/pm/state";
import type { EditorDoc } from "../../core/thesisTypes";
import { keyPassesPdfLock } from "./pdfLock";
import { makeEditor, pasteHtml, pressKey, typeText } from "./testEditor";

const DOC: EditorDoc = {
  type: "doc",
  content: [
    { type: "paragraph", attrs: { id: "p1" }, content: [{ type: "text", text: "prima" }] },
    { type: "pdfPage", attrs: { id: "pg", attachmentId: "att", page: 2 } },
    { type: "paragraph", attrs: { id: "p2" }, content: [{ type: "text", text: "dopo" }] },
  ],
};

describe("keyPassesPdfLock", () => {
  it.each([
    ["ArrowLeft", {}],
    ["ArrowDown", {}],
    ["Home", {}],
    ["PageDown", {}],
    ["Shift", { shiftKey: true }],
    ["Escape", {}],
    ["Tab", {}],
    ["CapsLock", {}],
    ["c", { ctrlKey: true }],
    ["C", { ctrlKey: true, shiftKey: true }],
    ["a", { metaKey: true }],
    ["z", { ctrlKey: true }],
    ["y", { ctrlKey: true }],
  ])("lets %s through", (key, mods) => expect(keyPassesPdfLock({ key, ctrlKey: false, metaKey: false, ...mods })).toBe(true));

  it.each([
    ["x", { ctrlKey: true }],
    ["v", { ctrlKey: true }],
    ["b", { ctrlKey: true }],
    ["Backspace", {}],
    ["Delete", {}],
    ["Enter", {}],
    ["a", {}],
    [" ", {}],
    ["c", {}],
  ])("swallows %j", (key, mods) => expect(keyPassesPdfLock({ key, ctrlKey: false, metaKey: false, ...mods })).toBe(false));
});

describe("a selected PDF page in the editor", () => {
  let editor: Editor;
  beforeEach(() => {
    editor = makeEditor(DOC);
    editor.view.dispatch(editor.state.tr.setSelection(NodeSelection.create(editor.state.doc, 7)));
    expect((editor.state.selection as NodeSelection).node.type.name).toBe("pdfPage");
  });
  afterEach(() => editor.destroy());

  it("ignores typing, Backspace, Delete, Enter, cut and paste", () => {
    const before = editor.getJSON();
    typeText(editor, "abc");
    for (const key of ["Backspace", "Delete", "Enter"]) expect(pressKey(editor, key)).toBe(true);
    expect(pressKey(editor, "b", { ctrl: true })).toBe(true);
    pasteHtml(editor, "<p>incollato</p>");
    const cut = new Event("cut", { bubbles: true, cancelable: true });
    editor.view.dom.dispatchEvent(cut);
    expect(cut.defaultPrevented).toBe(true);
    expect(editor.getJSON()).toEqual(before);
  });

  it("leaves copy and the arrows to the browser, and select-all to the editor", () => {
    for (const key of ["ArrowRight", "ArrowDown", "PageUp"]) expect(pressKey(editor, key)).toBe(false);
    expect(pressKey(editor, "c", { ctrl: true })).toBe(false);
    pressKey(editor, "a", { ctrl: true });
    expect([editor.state.selection.from, editor.state.selection.to]).toEqual([0, editor.state.doc.content.size]);
  });

  it("also guards a text range that spans the page, but not one beside it", () => {
    editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(editor.state.doc, 3, 11)));
    pressKey(editor, "Backspace");
    expect(editor.getJSON()).toEqual(expect.objectContaining({ content: expect.arrayContaining([expect.objectContaining({ type: "pdfPage" })]) }));
    editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(editor.state.doc, 1, 3)));
    typeText(editor, "X");
    expect(editor.state.doc.child(0).textContent).toBe("Xima");
  });
});
