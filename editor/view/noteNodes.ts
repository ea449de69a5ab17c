// Finding note nodes in the editor by id, for the notes area under the page.
import type { Editor } from "@tiptap/core";
import { NodeSelection } from "@tiptap/pm/state";

/** The position of the footnote or citation with this id, or null. */
export function findNotePos(editor: Editor, id: string): number | null {
  let found: number | null = null;
  editor.state.doc.descendants((node, pos) => {
    if (found !== null) return false;
    if ((node.type.name === "footnote" || node.type.name === "cite") && node.attrs.id === id) found = pos;
    return !node.isInline;
  });
  return found;
}

/** The text of every footnote, by id. */
export function footnoteTexts(editor: Editor): Map<string, string> {
  const texts = new Map<string, string>();
  editor.state.doc.descendants((node) => {
    if (node.type.name === "footnote" && typeof node.attrs.id === "string") texts.set(node.attrs.id, String(node.attrs.text ?? ""));
    return !node.isInline;
  });
  return texts;
}

export function setFootnoteText(editor: Editor, id: string, text: string): boolean {
  const pos = findNotePos(editor, id);
  if (pos === null || !editor.isEditable) return false;
  editor.view.dispatch(editor.state.tr.setNodeAttribute(pos, "text", text));
  return true;
}

export function goToNote(editor: Editor, id: string): boolean {
  const pos = findNotePos(editor, id);
  if (pos === null) return false;
  editor.view.dispatch(editor.state.tr.setSelection(NodeSelection.create(editor.state.doc, pos)));
  editor.view.focus();
  const dom = editor.view.nodeDOM(pos);
  if (dom instanceof HTMLElement) dom.scrollIntoView?.({ behavior: "smooth", block: "center" });
  return true;
}

export function deleteNote(editor: Editor, id: string): boolean {
  const pos = findNotePos(editor, id);
  if (pos === null || !editor.isEditable) return false;
  const node = editor.state.doc.nodeAt(pos);
  if (!node) return false;
  editor.view.dispatch(editor.state.tr.delete(pos, pos + node.nodeSize));
  return true;
}
