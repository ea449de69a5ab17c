// @vitest-environment jsdom
import { Extension } from "@tiptap/core";
import { Plugin } from "@tiptap/pm/state";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { chapterExtensions } from "../schema";
import { countingIds, makeEditor } from "../schema/testEditor";
import { doc, p, text } from "../testNodes";
import { TypedText } from "./typedText";

// Stands for the editor's input rules: a typed "x" becomes "✗".
const Rule = Extension.create({
  name: "rule",
  addProseMirrorPlugins() {
    return [
      new Plugin({
        props: { handleTextInput: (view, from, to, typed) => typed === "x" && (view.dispatch(view.state.tr.insertText("✗", from, to)), true) },
      }),
    ];
  },
});

// The editor scrolls the caret into view after typing; jsdom lays nothing out and has no boxes for ranges.
beforeAll(() => {
  Range.prototype.getClientRects = () => [] as unknown as DOMRectList;
  Range.prototype.getBoundingClientRect = () => new DOMRect();
});

const made: Array<ReturnType<typeof makeEditor>> = [];
afterEach(() =>
  made.splice(0).forEach((editor) => {
    editor.view.dom.remove();
    editor.destroy();
  }),
);

/** "Il porto" with the caret after "porto", the page's selection where the editor's is. */
function typingAtEnd() {
  const editor = makeEditor(doc(p(text("Il porto"))), {}, [...chapterExtensions({ newId: countingIds() }), Rule, TypedText]);
  made.push(editor);
  // The page's selection lives only in a connected document.
  document.body.append(editor.view.dom);
  editor.view.focus();
  editor.commands.setTextSelection(9);
  const node = editor.view.dom.querySelector("p")!.firstChild!;
  document.getSelection()!.collapse(node, 8);
  return editor;
}

const type = (editor: ReturnType<typeof typingAtEnd>, init: InputEventInit) => {
  const event = new InputEvent("beforeinput", { bubbles: true, cancelable: true, inputType: "insertText", ...init });
  editor.view.dom.dispatchEvent(event);
  return { cancelled: event.defaultPrevented, text: editor.getText() };
};

describe("typed characters as transactions", () => {
  it.each<[string, InputEventInit, (editor: ReturnType<typeof typingAtEnd>) => void, { cancelled: boolean; text: string }]>([
    ["a letter goes in at the caret", { data: "!" }, () => {}, { cancelled: true, text: "Il porto!" }],
    ["over a selection, it replaces it", { data: "a" }, (e) => (e.commands.setTextSelection({ from: 4, to: 9 }), document.getSelection()!.setBaseAndExtent(e.view.dom.querySelector("p")!.firstChild!, 3, e.view.dom.querySelector("p")!.firstChild!, 8)), { cancelled: true, text: "Il a" }],
    ["through the input rules", { data: "x" }, () => {}, { cancelled: true, text: "Il porto✗" }],
    ["an input method's composition is the browser's", { data: "!", isComposing: true }, () => {}, { cancelled: false, text: "Il porto" }],
    ["a selection the editor has not read yet is the browser's", { data: "!" }, (e) => document.getSelection()!.collapse(e.view.dom.querySelector("p")!.firstChild!, 2), { cancelled: false, text: "Il porto" }],
    ["with the web view's own spelling on, the browser types", { data: "!" }, (e) => e.view.dom.setAttribute("spellcheck", "true"), { cancelled: false, text: "Il porto" }],
  ])("%s", (_name, init, arrange, expected) => {
    const editor = typingAtEnd();
    arrange(editor);
    expect(type(editor, init)).toEqual(expected);
  });
});
