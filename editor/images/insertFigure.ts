// A library image into the text at the chapter editor's cursor.
import { NodeSelection } from "@tiptap/pm/state";
import { t } from "../../base/i18n";
import type { ThesisStore } from "../../core/thesisStore";
import type { ImageRecord } from "../../core/thesisTypes";
import { currentEditor } from "../currentEditor";

/** A figure of the image, captioned with its name; false (with a toast) when no editable text takes it. */
export function insertFigureAtCursor(store: ThesisStore, image: ImageRecord): boolean {
  const editor = currentEditor();
  const attrs = { imageId: image.id, caption: image.name };
  // A figure just inserted stays selected: the next one goes after it instead of replacing it.
  const selected = editor?.state.selection instanceof NodeSelection ? editor.state.selection.to : null;
  const inserted =
    editor !== null &&
    editor.isEditable &&
    (selected === null ? editor.commands.insertFigure(attrs) : editor.commands.insertContentAt(selected, { type: "figure", attrs }));
  if (!inserted) {
    store.getState().notify(t("Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine."), "warn");
    return false;
  }
  return true;
}
