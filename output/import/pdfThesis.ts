// A PDF as the text of a new thesis: one chapter with the structured text of all
// its pages. A scan has no text to give, only pages to attach.
import { msg } from "../../base/i18n";
import type { Chapter } from "../../core/thesisTypes";
import { openPdf } from "./pdfReader";
import { blocksToDoc, pdfStructuredText } from "./pdfText";

export const SCANNED_PDF = msg("Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate");

export async function pdfAsThesis(bytes: Uint8Array, baseName: string, newId: () => string): Promise<{ title: string; chapters: Chapter[] }> {
  const pdf = await openPdf(bytes);
  try {
    const { blocks } = await pdfStructuredText(pdf, 1, pdf.pages);
    if (blocks.length === 0) throw new Error(SCANNED_PDF);
    return { title: baseName, chapters: [{ id: newId(), title: baseName, numbered: true, content: blocksToDoc(blocks) }] };
  } finally {
    await pdf.close();
  }
}
