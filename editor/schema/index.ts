// The chapter document's schema and the extension lists built from it.
import type { AnyExtension } from "@tiptap/core";
import { CharacterCount, Placeholder } from "@tiptap/extensions";
import { t } from "../../base/i18n";
import { baseExtensions, type SchemaOptions } from "./extensions";
import { PasteCleaning } from "./pasteHandling";
import { PdfLock } from "./pdfLock";

/** Everything the chapter editor runs. */
export function chapterExtensions(options: SchemaOptions = {}): AnyExtension[] {
  return [
    ...baseExtensions(options),
    Placeholder.configure({
      placeholder: () => t("Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…"),
    }),
    CharacterCount,
    // Proofreading marks, repetition marks and the read-aloud highlight join here.
    PdfLock,
    PasteCleaning,
  ];
}

export { baseExtensions, type AtomName, type SchemaOptions } from "./extensions";
export { docToHtml, htmlToDoc } from "./html";
export { baseSchema, sanitizeStoredDoc } from "./baseSchema";
export { isAllowedLinkHref, normalizeLinkAddress } from "./links";
export { isYoutubeAddress, youtubeEmbedUrl, youtubePageAddress } from "./youtubeAddress";
export { imageSrc } from "./blockAtoms";
export { cleanPastedHtml, sanitizePastedHtml } from "./pasteClean";
export { selectionTouchesPdfPage, keyPassesPdfLock } from "./pdfLock";
export { IDENTIFIED_TYPES, positionsNeedingIds } from "./uniqueIds";
export { DEFAULT_ANCHOR_LABEL } from "./inlineAtoms";
export type { FigureAttrs, SurveyReportAttrs } from "./blockAtoms";
export type { PasteImagesHook } from "./pasteHandling";
