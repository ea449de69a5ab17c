import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import { Slice } from "@tiptap/pm/model";
import { TextSelection } from "@tiptap/pm/state";
import type { EditorDoc, EditorNode } from "../../core/thesisTypes";
import { makeEditor, pasteHtml, pressKey, typeText } from "./testEditor";
import { uniqueIdsKey } from "./uniqueIds";

const p = (id: string | null, text: string): EditorNode => ({ type: "paragraph", attrs: { id }, content: [{ type: "text", text }] });
const doc = (...content: EditorNode[]): EditorDoc => ({ type: "doc", content });

function ids(editor: Editor): Array<[string, unknown]> {
  const out: Array<[string, unknown]> = [];
  editor.state.doc.descendants((node) => {
    if ("id" in node.attrs) out.push([node.type.name, node.attrs.id]);
  });
  return out;
}

describe("unique identifiers", () => {
  let editor: Editor;
  afterEach(() => editor.destroy());

  it("gives new ids to empty and repeated ones in document order, keeping the first of each", () => {
    editor = makeEditor(
      doc(
        p("a", "uno"),
        p(null, "due"),
        { type: "bulletList", attrs: { id: "a" }, content: [{ type: "listItem", content: [p("b", "tre")] }] },
        { type: "paragraph", attrs: { id: "b" }, content: [{ type: "footnote", attrs: { id: "" } }, { type: "anchor", attrs: { id: "b" } }] },
        { type: "figure", attrs: { id: "f" } },
        { type: "pdfPage", attrs: { id: "f" } },
      ),
    );
    editor.commands.insertContentAt(1, "x");
    expect(ids(editor)).toEqual([
      ["paragraph", "a"],
      ["paragraph", "id1"],
      ["bulletList", "id2"],
      ["paragraph", "b"],
      ["paragraph", "id3"],
      ["footnote", "id4"],
      ["anchor", "id5"],
      ["figure", "f"],
      ["pdfPage", "id6"],
      ["paragraph", "id7"],
    ]);
  });

  it("leaves a document whose ids are fine untouched", () => {
    editor = makeEditor(doc(p("a", "uno"), p("b", "due")));
    const before = editor.state.doc;
    editor.commands.setTextSelection(2);
    expect(editor.state.doc).toBe(before);
    typeText(editor, "z");
    expect(ids(editor)).toEqual([["paragraph", "a"], ["paragraph", "b"]]);
  });

  it.each<[string, (e: Editor) => void, Array<[string, unknown]>]>([
    ["splitting a paragraph", (e) => (e.commands.setTextSelection(3), pressKey(e, "Enter")), [["paragraph", "a"], ["paragraph", "id1"], ["paragraph", "b"]]],
    ["clearing an id", (e) => e.view.dispatch(e.state.tr.setNodeAttribute(e.state.doc.child(0).nodeSize, "id", null)), [["paragraph", "a"], ["paragraph", "id1"]]],
    ["copying an id onto another block", (e) => e.view.dispatch(e.state.tr.setNodeAttribute(e.state.doc.child(0).nodeSize, "id", "a")), [["paragraph", "a"], ["paragraph", "id1"]]],
    ["wrapping in a list", (e) => (e.commands.setTextSelection(2), e.commands.toggleBulletList()), [["bulletList", "id1"], ["paragraph", "a"], ["paragraph", "b"]]],
  ])("after typing has left the ids alone, %s still gets fixed", (_name, change, expected) => {
    editor = makeEditor(doc(p("a", "uno"), p("b", "due")));
    editor.commands.setTextSelection(2);
    typeText(editor, "n");
    change(editor);
    expect(ids(editor)).toEqual(expected);
  });

  it("keeps a clean document known clean while a footnote's text is typed, so no keystroke walks the chapter", () => {
    editor = makeEditor(doc(p("a", "uno"), { type: "paragraph", attrs: { id: "b" }, content: [{ type: "footnote", attrs: { id: "n", text: "" } }] }));
    editor.commands.setTextSelection(2);
    typeText(editor, "n");
    expect(uniqueIdsKey.getState(editor.state)?.clean).toBe(true);
    const note = editor.state.doc.child(0).nodeSize + 1;
    for (const text of ["V", "Ve", "Ved"]) editor.view.dispatch(editor.state.tr.setNodeAttribute(note, "text", text));
    expect(uniqueIdsKey.getState(editor.state)?.clean).toBe(true);
    expect(editor.state.doc.nodeAt(note)?.attrs).toMatchObject({ id: "n", text: "Ved" });
  });

  it("gives a pasted copy of a paragraph a new id, and undo removes the paste in one step", () => {
    editor = makeEditor(doc(p("a", "uno"), p("b", "due")));
    const view = editor.view;
    const first = view.state.doc.child(0);
    const html = view.serializeForClipboard(new Slice(view.state.doc.slice(0, first.nodeSize).content, 0, 0)).dom.innerHTML;
    expect(html).toContain('data-id="a"');
    view.dispatch(view.state.tr.setSelection(TextSelection.create(view.state.doc, view.state.doc.content.size - 1)));
    const before = editor.getJSON();

    pasteHtml(editor, html);
    const texts = (editor.getJSON() as EditorDoc).content.map((n) => [n.attrs?.id, n.content?.[0]?.text]);
    expect(texts).toEqual([
      ["a", "uno"],
      ["b", "due"],
      ["id1", "uno"],
    ]);

    editor.commands.undo();
    expect(editor.getJSON()).toEqual(before);
  });

  it("keeps identifier fixes out of the history: content loaded without history gives nothing to undo", () => {
    editor = makeEditor(doc(p("a", "uno")));
    const { state } = editor.view;
    const loaded = state.schema.nodeFromJSON(p(null, "caricato"));
    editor.view.dispatch(state.tr.insert(state.doc.content.size, loaded).setMeta("addToHistory", false));
    expect(ids(editor)).toEqual([["paragraph", "a"], ["paragraph", "id1"]]);
    expect(editor.commands.undo()).toBe(false);
    expect(ids(editor)).toEqual([["paragraph", "a"], ["paragraph", "id1"]]);
  });
});
