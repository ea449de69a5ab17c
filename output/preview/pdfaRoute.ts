// The two ways from the preview to a PDF/A file. Where the host can print the
// window straight to PDF, one click does it; where it cannot (it answers
// "unsupported" or "timeout"), the student prints with "Salva come PDF" and then
// picks that file, which is converted the same way.
import { msg } from "../../base/i18n";
import { base64ToBytes } from "../../core/bytes";
import type { OpenedBytes } from "../../core/fileBridge";
import { looksLikePdf } from "../pdfa/looksLikePdf";
import { pdfAName } from "./previewModel";

export const NOT_A_PDF = msg("Il file non è un PDF leggibile");

export interface PdfARouteDeps {
  /** The desktop host is there to ask. */
  desktop: boolean;
  printToPdf(widthPt: number, heightPt: number): Promise<string>;
  openPdf(): Promise<OpenedBytes | null>;
  /** The save dialog with the "PDF/A" filter; the path, or null when cancelled. */
  save(defaultName: string, bytes: Uint8Array): Promise<string | null>;
  convert(bytes: Uint8Array): Promise<Uint8Array>;
}

export type PdfAOutcome = "saved" | "cancelled" | "twoStep";

/** "unsupported" or "timeout" in the host's answer: no direct printing here. */
export function meansTwoStep(error: unknown): boolean {
  const text = error instanceof Error ? error.message : String(error);
  return /unsupported|timeout/i.test(text);
}

async function convertAndSave(deps: PdfARouteDeps, bytes: Uint8Array, pdfName: string): Promise<PdfAOutcome> {
  const pdfa = await deps.convert(bytes);
  return (await deps.save(pdfAName(pdfName), pdfa)) ? "saved" : "cancelled";
}

export async function pdfAFirstRoute(deps: PdfARouteDeps, pdfName: string, page: { widthPt: number; heightPt: number }): Promise<PdfAOutcome> {
  if (!deps.desktop) return "twoStep";
  let base64: string;
  try {
    base64 = await deps.printToPdf(page.widthPt, page.heightPt);
  } catch (error) {
    if (meansTwoStep(error)) return "twoStep";
    throw error;
  }
  return convertAndSave(deps, base64ToBytes(base64), pdfName);
}

export async function pdfAFromChosenFile(deps: PdfARouteDeps, pdfName: string): Promise<PdfAOutcome> {
  const file = await deps.openPdf();
  if (!file) return "cancelled";
  if (!looksLikePdf(file.bytes)) throw new Error(NOT_A_PDF);
  return convertAndSave(deps, file.bytes, pdfName);
}
