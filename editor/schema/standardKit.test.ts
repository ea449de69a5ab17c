import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import type { EditorDoc, EditorNode } from "../../core/thesisTypes";
import { makeEditor, pressKey, typeText } from "./testEditor";

const blocks = (editor: Editor) => (editor.getJSON() as EditorDoc).content;
const strip = (n: EditorNode) => ({ type: n.type, ...(n.attrs?.level ? { level: n.attrs.level } : {}), ...(n.attrs?.start ? { start: n.attrs.start } : {}) });

describe("the standard kit in a chapter", () => {
  let editor: Editor;
  afterEach(() => editor.destroy());

  it.each<[string, string, Array<Record<string, unknown>>, string]>([
    ["two number signs", "## Titolo", [{ type: "heading", level: 2 }, { type: "paragraph" }], "Titolo"],
    ["three number signs", "### Titolo", [{ type: "heading", level: 3 }, { type: "paragraph" }], "Titolo"],
    ["a greater-than sign", "> Citato", [{ type: "blockquote" }, { type: "paragraph" }], "Citato"],
    ["a hyphen", "- voce", [{ type: "bulletList" }, { type: "paragraph" }], "voce"],
    ["a plus", "+ voce", [{ type: "bulletList" }, { type: "paragraph" }], "voce"],
    ["an asterisk", "* voce", [{ type: "bulletList" }, { type: "paragraph" }], "voce"],
    ["a number and a full stop", "7. voce", [{ type: "orderedList", start: 7 }, { type: "paragraph" }], "voce"],
    ["three hyphens", "---", [{ type: "horizontalRule" }, { type: "paragraph" }], ""],
  ])("%s at the start of a paragraph", (_name, typed, expected, text) => {
    editor = makeEditor("<p></p>");
    typeText(editor, typed);
    expect(blocks(editor).map(strip)).toEqual(expected);
    expect(editor.state.doc.textContent).toBe(text);
  });

  it.each([
    ["# Titolo", "# Titolo"],
    ["#### Titolo", "#### Titolo"],
    ["**grassetto**", "**grassetto**"],
    ["_corsivo_", "_corsivo_"],
    ["~~barrato~~", "~~barrato~~"],
    ["___ ", "___ "],
  ])("%j stays plain text", (typed, text) => {
    editor = makeEditor("<p></p>");
    typeText(editor, typed);
    expect(blocks(editor).map(strip)).toEqual([{ type: "paragraph" }]);
    expect(editor.getText()).toBe(text);
    expect(blocks(editor)[0]!.content?.some((n) => n.marks?.length)).toBe(false);
  });

  it.each<[string, string, { ctrl?: boolean; shift?: boolean; alt?: boolean }, (e: Editor) => unknown, unknown]>([
    ["Mod-Alt-2 heading 2", "2", { ctrl: true, alt: true }, (e) => blocks(e)[0]!.attrs?.level, 2],
    ["Mod-Alt-3 heading 3", "3", { ctrl: true, alt: true }, (e) => blocks(e)[0]!.attrs?.level, 3],
    ["Mod-Shift-E centre", "E", { ctrl: true, shift: true }, (e) => blocks(e)[0]!.attrs?.textAlign, "center"],
    ["Mod-Shift-R right", "R", { ctrl: true, shift: true }, (e) => blocks(e)[0]!.attrs?.textAlign, "right"],
    ["Mod-Shift-J justified", "J", { ctrl: true, shift: true }, (e) => blocks(e)[0]!.attrs?.textAlign, "justify"],
    ["Mod-Shift-L left", "L", { ctrl: true, shift: true }, (e) => blocks(e)[0]!.attrs?.textAlign, "left"],
    ["Mod-Shift-X strike", "X", { ctrl: true, shift: true }, (e) => blocks(e)[0]!.content![0]!.marks, [{ type: "strike" }]],
    ["Mod-B bold", "b", { ctrl: true }, (e) => blocks(e)[0]!.content![0]!.marks, [{ type: "bold" }]],
    ["Mod-I italic", "i", { ctrl: true }, (e) => blocks(e)[0]!.content![0]!.marks, [{ type: "italic" }]],
    ["Mod-U underline", "u", { ctrl: true }, (e) => blocks(e)[0]!.content![0]!.marks, [{ type: "underline" }]],
  ])("%s", (_name, key, mods, read, expected) => {
    editor = makeEditor("<p>testo</p>");
    editor.commands.selectAll();
    pressKey(editor, key, mods);
    expect(read(editor)).toEqual(expected);
  });

  it("undoes with Mod-Z and redoes with Mod-Shift-Z and Mod-Y", () => {
    editor = makeEditor("<p>a</p>");
    editor.commands.setTextSelection(2);
    typeText(editor, "b");
    pressKey(editor, "z", { ctrl: true });
    expect(editor.getText()).toBe("a");
    pressKey(editor, "z", { ctrl: true, shift: true });
    expect(editor.getText()).toBe("ab");
    pressKey(editor, "z", { ctrl: true });
    pressKey(editor, "y", { ctrl: true });
    expect(editor.getText()).toBe("ab");
  });

  it("turns a typed address without scheme into an https link", () => {
    editor = makeEditor("<p></p>");
    typeText(editor, "vedi www.example.org ");
    const linked = blocks(editor)[0]!.content!.find((n) => n.marks?.length);
    expect(linked).toMatchObject({ text: "www.example.org", marks: [{ type: "link", attrs: { href: "https://www.example.org" } }] });
  });

  it("keeps a paragraph at the end after a block atom", () => {
    editor = makeEditor("<p>a</p>");
    editor.commands.insertContentAt(editor.state.doc.content.size, { type: "figure", attrs: { caption: "x" } });
    expect(blocks(editor).map((n) => n.type)).toEqual(["paragraph", "figure", "paragraph"]);
  });
});
