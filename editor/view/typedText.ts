// Typed characters go into the chapter as transactions, the browser's own edit
// cancelled. Left to the browser, each key ran its whole editing machinery over
// a long chapter (validating selections, laying the text out several times) and
// the editor then read the change back from the page; as a transaction the page
// only changes one text node. Anything unusual keeps the browser's way: input
// methods (composition), a selection the editor has not read yet, places that
// are not plain text, and the web view's own spelling, which marks words as
// they are typed.
import { Extension } from "@tiptap/core";
import { Plugin, TextSelection } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";

/** Whether the page's selection is the one the editor holds: otherwise the browser's edit reads it. */
function selectionAgrees(view: EditorView): boolean {
  const dom = view.dom.ownerDocument.getSelection();
  if (!dom?.anchorNode || !dom.focusNode) return false;
  try {
    const { anchor, head } = view.state.selection;
    return view.posAtDOM(dom.anchorNode, dom.anchorOffset) === anchor && view.posAtDOM(dom.focusNode, dom.focusOffset) === head;
  } catch {
    return false;
  }
}

export function insertTypedText(view: EditorView, event: InputEvent): boolean {
  const text = event.data;
  if (event.inputType !== "insertText" || !text || event.isComposing || view.composing || !view.editable) return false;
  if (view.dom.getAttribute("spellcheck") === "true") return false;
  const { selection } = view.state;
  if (!(selection instanceof TextSelection) || !selection.$from.parent.inlineContent || !selection.$to.parent.inlineContent) return false;
  if (!selectionAgrees(view)) return false;
  event.preventDefault();
  const { from, to } = selection;
  const typed = () => view.state.tr.insertText(text, from, to);
  // Input rules (a list started with "- ", quotes) see the text as they would have from the browser.
  if (view.someProp("handleTextInput", (handle) => handle(view, from, to, text, typed))) return true;
  view.dispatch(typed().scrollIntoView());
  return true;
}

export const TypedText = Extension.create({
  name: "typedText",
  addProseMirrorPlugins() {
    return [new Plugin({ props: { handleDOMEvents: { beforeinput: (view, event) => insertTypedText(view, event as InputEvent) } } })];
  },
});
