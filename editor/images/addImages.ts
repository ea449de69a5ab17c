// Image files brought in by paste, drop or the file dialog, added to the library
// one at a time: each waits for the one before, so a batch of large photos never
// holds the editor for its whole length, and a refused file stops nothing else.
import { t } from "../../base/i18n";
import type { ThesisStore } from "../../core/thesisStore";
import type { ImageRecord } from "../../core/thesisTypes";
import { importImage, MAX_INPUT_BYTES, TOO_LARGE, type ImageCodec } from "./importImage";

export interface ImageFile {
  name: string;
  type: string;
  size: number;
  arrayBuffer(): Promise<ArrayBuffer>;
}

export interface AddedImages {
  added: ImageRecord[];
  /** Why each refused file was refused, as interface-text keys. */
  refused: string[];
}

export async function addImageFiles(store: ThesisStore, files: readonly ImageFile[], codec: ImageCodec, fallbackName: string): Promise<AddedImages> {
  const result: AddedImages = { added: [], refused: [] };
  for (const file of files) {
    try {
      if (file.size > MAX_INPUT_BYTES) throw new Error(TOO_LARGE);
      const bytes = new Uint8Array(await file.arrayBuffer());
      const fields = await importImage({ name: file.name, bytes, type: file.type }, codec, fallbackName);
      const record = store.getState().addImage(fields);
      // Refused by the store (a frozen thesis): it has said why, and the rest would be refused too.
      if (!record) break;
      result.added.push(record);
    } catch (error) {
      result.refused.push(error instanceof Error ? error.message : String(error));
    }
  }
  return result;
}

/** The toast after pasted or dropped images: the licence is the student's to give. */
export function reportPastedImages(store: ThesisStore, { added, refused }: AddedImages): void {
  const { notify } = store.getState();
  if (added.length === 1) notify(t("Immagine aggiunta. Indica la licenza nel gestore immagini."), "warn");
  else if (added.length > 1) notify(t("{n} immagini aggiunte. Indica la licenza nel gestore immagini.", { n: added.length }), "warn");
  else if (refused.length > 0) notify(t(refused[0]!), "error");
}
