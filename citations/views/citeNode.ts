// Citations live in the editor document as `cite` atoms; the dialog inserts new
// ones through the editor's command and edits existing ones in place, found by
// their id, so their position in the text and their id never change.
import type { Editor } from "@tiptap/core";
// The `cite` node and its insert command come with the chapter schema.
import type {} from "../../editor/schema/index";

export interface CiteAttrs {
  id: string;
  sourceId: string;
  locator: string;
}

export function findCite(editor: Editor, id: string): { pos: number; attrs: CiteAttrs } | null {
  let found: { pos: number; attrs: CiteAttrs } | null = null;
  editor.state.doc.descendants((node, pos) => {
    if (found) return false;
    if (node.type.name === "cite" && node.attrs.id === id) {
      found = {
        pos,
        attrs: { id, sourceId: String(node.attrs.sourceId ?? ""), locator: String(node.attrs.locator ?? "") },
      };
      return false;
    }
    return true;
  });
  return found;
}

/** False when the citation is no longer in the document or the chapter is read-only. */
export function updateCite(editor: Editor, id: string, sourceId: string, locator: string): boolean {
  if (!editor.isEditable) return false;
  const found = findCite(editor, id);
  if (!found) return false;
  const node = editor.state.doc.nodeAt(found.pos)!;
  const tr = editor.state.tr.setNodeMarkup(found.pos, undefined, { ...node.attrs, sourceId, locator: locator.trim() });
  editor.view.dispatch(tr);
  return true;
}

/** False when the chapter is read-only: commands would change it all the same. */
export function insertCitation(editor: Editor, sourceId: string, locator: string): boolean {
  if (!editor.isEditable) return false;
  return editor.chain().focus().insertCite(sourceId, locator.trim()).run();
}
