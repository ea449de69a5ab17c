// "Da file" in the images panel: one image chosen through the file dialog.
import { t } from "../../base/i18n";
import type { FileBridge } from "../../core/fileBridge";
import type { ThesisStore } from "../../core/thesisStore";
import type { ImageRecord } from "../../core/thesisTypes";
import { IMAGE_EXTENSIONS } from "./imageSize";
import { importImage, type ImageCodec } from "./importImage";

/** The record added, to be selected; null when the dialog was cancelled or the file refused (with a toast). */
export async function imageFromFile(store: ThesisStore, files: Pick<FileBridge, "openBinaryFile">, codec: ImageCodec): Promise<ImageRecord | null> {
  let opened;
  try {
    opened = await files.openBinaryFile([{ name: t("Immagini"), extensions: IMAGE_EXTENSIONS }]);
    if (!opened) return null;
    return store.getState().addImage(await importImage({ name: opened.name, bytes: opened.bytes }, codec, t("Immagine")));
  } catch (error) {
    store.getState().notify(t(error instanceof Error ? error.message : String(error)), "error");
    return null;
  }
}
