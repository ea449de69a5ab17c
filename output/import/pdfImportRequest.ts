// The PDF waiting for its dialog: the file flow hands it over here and opens the
// dialog by name, as every dialog of the open thesis is opened.
import type { ThesisStore } from "../../core/thesisStore";
import type { PdfImportFile } from "./pdfImportRun";

let pending: PdfImportFile | null = null;

export function openPdfImport(store: ThesisStore, name: string, bytes: Uint8Array): void {
  pending = { name, bytes };
  store.getState().openDialog("pdfImport");
}

export function pendingPdfImport(): PdfImportFile | null {
  return pending;
}

/** The file is the thesis's only once imported; a closed dialog lets it go. */
export function releasePdfImport(): void {
  pending = null;
}
