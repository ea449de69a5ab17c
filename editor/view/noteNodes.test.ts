import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import type { EditorDoc, EditorNode } from "../../core/thesisTypes";
import { makeEditor } from "../schema/testEditor";
import { findNotePos, setFootnoteText } from "./noteNodes";

const note = (id: string): EditorNode => ({ type: "footnote", attrs: { id, text: "" } });
const para = (id: string, ...content: EditorNode[]): EditorNode => ({ type: "paragraph", attrs: { id }, content });
const text = (t: string): EditorNode => ({ type: "text", text: t });

describe("finding a note again", () => {
  let editor: Editor;
  afterEach(() => editor.destroy());

  it.each<[string, (e: Editor) => void, boolean]>([
    ["after text was typed before it", (e) => e.commands.insertContentAt(1, "molte parole prima "), true],
    ["after a paragraph was added above", (e) => e.commands.insertContentAt(0, { type: "paragraph", content: [{ type: "text", text: "Nuovo" }] }), true],
    ["after its paragraph was deleted", (e) => e.commands.deleteRange({ from: e.state.doc.child(0).nodeSize, to: e.state.doc.content.size }), false],
  ])("%s", (_case, change, present) => {
    const content: EditorDoc = { type: "doc", content: [para("p1", text("Inizio")), para("p2", text("Qui"), note("n1"), text(" e "), note("n2"))] };
    editor = makeEditor(content);
    expect(findNotePos(editor, "n2")).not.toBeNull();
    change(editor);
    const pos = findNotePos(editor, "n2");
    if (!present) return expect(pos).toBeNull();
    expect(editor.state.doc.nodeAt(pos!)?.attrs.id).toBe("n2");
    // Typing in the note's field writes into that note, not into one now at its old place.
    expect(setFootnoteText(editor, "n2", "Vedi sopra")).toBe(true);
    expect(editor.state.doc.nodeAt(findNotePos(editor, "n1")!)?.attrs.text).toBe("");
    expect(editor.state.doc.nodeAt(findNotePos(editor, "n2")!)?.attrs.text).toBe("Vedi sopra");
  });
});
