// What lands in the chapter when something is dropped on it or image files are
// pasted: jottings, library images and saved resources dragged from the panels,
// and image files from the desktop, which go to the image library first. Moves
// inside the editor are the editor's.
import type { Editor, JSONContent } from "@tiptap/core";
import type { EditorView } from "@tiptap/pm/view";
import type { ThesisStore } from "../../core/thesisStore";
import { t } from "../../base/i18n";
import { isAllowedLinkHref } from "../schema";
import { addImageFiles, reportPastedImages, type ImageFile } from "../images/addImages";
import { canvasCodec } from "../images/canvasCodec";
import type { ImageCodec } from "../images/importImage";

export const NOTE_TYPE = "application/x-folium-note";
export const IMAGE_TYPE = "application/x-folium-image";
export const RESOURCE_TYPE = "application/x-folium-resource";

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

export interface ImageFilesOptions {
  /** Where the figures go; the selection when absent. */
  at?: number;
  /** Pasted images carry made-up file names, so they are all named alike. */
  pasted?: boolean;
  codec?: ImageCodec;
}

/** Image files into the library and then into the text as figures, in order, each captioned with its image's name. */
export async function insertImageFiles(editor: Editor, store: ThesisStore, files: readonly ImageFile[], options: ImageFilesOptions = {}): Promise<void> {
  const { at, pasted = false, codec = canvasCodec } = options;
  const before = editor.state.doc;
  const named = pasted ? files.map((file) => ({ type: file.type, size: file.size, arrayBuffer: () => file.arrayBuffer(), name: "" })) : files;
  const result = await addImageFiles(store, named, codec, pasted ? t("Immagine incollata") : t("Immagine"));
  reportPastedImages(store, result);
  if (result.added.length === 0 || editor.isDestroyed || !editor.isEditable) return;
  const figures = result.added.map((image) => ({ type: "figure", attrs: { imageId: image.id, caption: image.name } }));
  // Typing went on while the images were read: the drop position no longer names the same place.
  const target = at !== undefined && editor.state.doc === before ? at : editor.state.selection.from;
  const pos = Math.min(target, editor.state.doc.content.size);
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
  void insertImageFiles(editor, store, images, { at });
  return true;
}
