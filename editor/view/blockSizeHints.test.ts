// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { chapterExtensions } from "../schema";
import { countingIds, makeEditor, typeText } from "../schema/testEditor";
import { doc, figure, h, p, text } from "../testNodes";
import { BlockSizeHints } from "./blockSizeHints";

const made: Array<ReturnType<typeof makeEditor>> = [];
// A live editor's DOM observer may still fire after the test's document is gone.
afterEach(() => made.splice(0).forEach((editor) => editor.destroy()));
const hinted = (content: ReturnType<typeof doc>) => {
  const editor = makeEditor(content, {}, [...chapterExtensions({ newId: countingIds() }), BlockSizeHints]);
  made.push(editor);
  return editor;
};
const lines = (editor: ReturnType<typeof hinted>) => Array.from(editor.view.dom.children, (block) => (block as HTMLElement).style.getPropertyValue("--lines"));

describe("guessed heights of blocks far from the view", () => {
  it.each([
    ["an empty paragraph takes a line", doc(p()), ["1"]],
    ["a paragraph takes a line per 85 characters", doc(p(text("x".repeat(86)))), ["2"]],
    ["a heading and a figure", doc(h(2, "h1", "Metodo"), figure("f1", "Mappa")), ["1", "14"]],
    [
      "a list counts each of its paragraphs",
      doc({ type: "bulletList", content: [1, 2, 3].map(() => ({ type: "listItem", content: [p(text("voce"))] })) }),
      ["3"],
    ],
  ])("%s", (_name, content, expected) => {
    expect(lines(hinted(content))).toEqual(expected);
  });

  it("adds the guess beside a block's own style", () => {
    const editor = hinted(doc({ type: "heading", attrs: { level: 2, id: "h1", textAlign: "center" }, content: [text("Metodo")] }));
    const block = editor.view.dom.firstElementChild as HTMLElement;
    expect([block.style.textAlign, block.style.getPropertyValue("--lines")]).toEqual(["center", "1"]);
  });

  it("keeps every block's guess, in order, while the text changes", () => {
    const editor = hinted(doc(p(text("primo")), p(text("x".repeat(200)))));
    editor.commands.setTextSelection(3);
    typeText(editor, "a");
    editor.commands.insertContentAt(0, { type: "paragraph", content: [{ type: "text", text: "nuovo" }] });
    // A block keeps the guess it was drawn with; a new one gets its own.
    expect(lines(editor)).toEqual(["1", "1", "3"]);
  });
});
