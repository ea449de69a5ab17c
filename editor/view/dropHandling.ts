// What lands in the chapter when something is dropped on it or image files are
// pasted: jottings, library images and saved resources dragged from the panels,
// and image files from the desktop. Moves inside the editor are the editor's.
import type { Editor, JSONContent } from "@tiptap/core";
import type { EditorView } from "@tiptap/pm/view";
import type { ThesisStore } from "../../core/thesisStore";
import { t } from "../../base/i18n";
import { isAllowedLinkHref } from "../schema";

export const NOTE_TYPE = "application/x-folium-note";
export const IMAGE_TYPE = "application/x-folium-image";
export const RESOURCE_TYPE = "application/x-folium-resource";

/** Images are kept inside the thesis file, so one picture may not swell it without bound. */
export const MAX_IMAGE_BYTES = 8 * 1024 * 1024;

/** One paragraph per non-empty line. */
export function linesAsParagraphs(text: string): JSONContent[] {
  return text
    .split(/\r\n|\r|\n/)
    .map((line) => line.trim())
    .filter((line) => line !== "")
    .map((line) => ({ type: "paragraph", content: [{ type: "text", text: line }] }));
}

/** What a drag from one of the panels inserts; null when the data is not one of theirs. */
export function panelDropContent(data: Pick<DataTransfer, "getData">, store: ThesisStore): { content: JSONContent[]; usedNote?: string } | null {
  const project = store.getState().project;
  if (!project) return null;
  const noteId = data.getData(NOTE_TYPE);
  if (noteId) {
    const note = project.notes.find((n) => n.id === noteId);
    return note ? { content: linesAsParagraphs(note.text), usedNote: note.id } : null;
  }
  const imageId = data.getData(IMAGE_TYPE);
  if (imageId) {
    const image = project.images.find((i) => i.id === imageId);
    return image ? { content: [{ type: "figure", attrs: { imageId: image.id, caption: image.name } }] } : null;
  }
  const resourceId = data.getData(RESOURCE_TYPE);
  if (resourceId) {
    const resource = project.resources.find((r) => r.id === resourceId);
    if (!resource) return null;
    const text = resource.title.trim() || resource.url;
    const marks = isAllowedLinkHref(resource.url) ? [{ type: "link", attrs: { href: resource.url } }] : [];
    return text ? { content: [{ type: "text", text, marks }] } : null;
  }
  return null;
}

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

/**
 * Image files as figures, inserted in order at `at` (the selection when absent).
 * Until the image library holds them, each figure carries its picture as its own address.
 */
export async function insertImageFiles(editor: Editor, store: ThesisStore, files: readonly File[], at?: number): Promise<void> {
  const figures: JSONContent[] = [];
  for (const file of files) {
    if (!file.type.startsWith("image/") || file.type === "image/svg+xml") continue;
    if (file.size > MAX_IMAGE_BYTES) {
      store.getState().notify(t("L’immagine «{name}» è troppo grande: il limite è {max} MB.", { name: file.name, max: MAX_IMAGE_BYTES / 1024 / 1024 }), "warn");
      continue;
    }
    try {
      figures.push({ type: "figure", attrs: { src: await readAsDataUrl(file), caption: file.name } });
    } catch {
      store.getState().notify(t("Non è stato possibile leggere l’immagine «{name}».", { name: file.name }), "error");
    }
  }
  if (figures.length === 0 || editor.isDestroyed || !editor.isEditable) return;
  const pos = Math.min(at ?? editor.state.selection.from, editor.state.doc.content.size);
  editor.chain().insertContentAt(pos, figures).run();
}

/** The editor's drop hook: true when the drop was handled here. */
export function handleChapterDrop(editor: Editor, store: ThesisStore, view: EditorView, event: DragEvent, moved: boolean): boolean {
  if (moved || !event.dataTransfer || !editor.isEditable) return false;
  const at = view.posAtCoords({ left: event.clientX, top: event.clientY })?.pos;
  const fromPanel = panelDropContent(event.dataTransfer, store);
  if (fromPanel) {
    event.preventDefault();
    editor.chain().insertContentAt(at ?? editor.state.selection.from, fromPanel.content).run();
    if (fromPanel.usedNote) store.getState().updateNote(fromPanel.usedNote, { used: true });
    return true;
  }
  const images = Array.from(event.dataTransfer.files ?? []).filter((file) => file.type.startsWith("image/"));
  if (images.length === 0) return false;
  event.preventDefault();
  void insertImageFiles(editor, store, images, at);
  return true;
}
