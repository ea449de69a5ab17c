// Panels and dialogs reach the chapter editor only through the current-editor
// registry; the cross-reference command itself belongs to the editor schema.
import type { Editor } from "@tiptap/core";

interface XrefChain {
  focus(): XrefChain;
  insertXref(targetId: string): XrefChain;
  run(): boolean;
}

/** Inserts a reference to `targetId` (and a space) at the editor's cursor; false without an editor. */
export function insertReference(editor: Editor | null, targetId: string): boolean {
  if (!editor) return false;
  return (editor.chain() as unknown as XrefChain).focus().insertXref(targetId).run();
}
