// Finding note nodes in the editor by id, for the notes area under the page.
import type { Editor } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { NodeSelection } from "@tiptap/pm/state";
import { scrollIntoCentre } from "./dom";

const isNote = (node: PmNode, id: string) => (node.type.name === "footnote" || node.type.name === "cite") && node.attrs.id === id;

// Where each note was last found. Typing in a note's field changes it once per key;
// ids are unique in a chapter, so a remembered place that still holds that id is
// the note, and the chapter is walked only when the note has moved.
const lastFound = new WeakMap<Editor, Map<string, number>>();

/** The position of the footnote or citation with this id, or null. */
export function findNotePos(editor: Editor, id: string): number | null {
  const { doc } = editor.state;
  let known = lastFound.get(editor);
  const guess = known?.get(id);
  if (guess !== undefined && guess < doc.content.size) {
    const node = doc.nodeAt(guess);
    if (node && isNote(node, id)) return guess;
  }
  let found: number | null = null;
  doc.descendants((node, pos) => {
    if (found !== null) return false;
    if (isNote(node, id)) found = pos;
    return !node.isInline;
  });
  if (found !== null) {
    if (!known) lastFound.set(editor, (known = new Map()));
    known.set(id, found);
  }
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
  if (dom instanceof HTMLElement) scrollIntoCentre(dom);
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
