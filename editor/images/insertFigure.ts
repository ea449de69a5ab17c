// A library image into the text at the chapter editor's cursor.
import { t } from "../../base/i18n";
import type { ThesisStore } from "../../core/thesisStore";
import type { ImageRecord } from "../../core/thesisTypes";
import { currentEditor } from "../currentEditor";

/** A figure of the image, captioned with its name; false (with a toast) when no editable text takes it. */
export function insertFigureAtCursor(store: ThesisStore, image: ImageRecord): boolean {
  const editor = currentEditor();
  if (!editor || !editor.isEditable || !editor.commands.insertFigure({ imageId: image.id, caption: image.name })) {
    store.getState().notify(t("Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine."), "warn");
    return false;
  }
  return true;
}
