// The chapter editor registers itself here while it exists, so panels and dialogs
// (cross-references, citations, jottings, resources, images, dictation) insert at
// its cursor without knowing where it lives in the page.
import type { Editor } from "@tiptap/core";

let current: Editor | null = null;
const listeners = new Set<(editor: Editor | null) => void>();

export function registerCurrentEditor(editor: Editor | null): void {
  current = editor;
  for (const listener of listeners) listener(editor);
}

export function currentEditor(): Editor | null {
  return current && !current.isDestroyed ? current : null;
}

/** Called with the editor whenever one registers or goes away; returns the unsubscribe. */
export function onCurrentEditor(listener: (editor: Editor | null) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
