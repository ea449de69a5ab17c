// The chapter document's schema and the extension lists built from it.
import type { AnyExtension, Node as TiptapNode, NodeViewRenderer } from "@tiptap/core";
import { CharacterCount, Placeholder } from "@tiptap/extensions";
import { t } from "../../base/i18n";
import { newId as makeId } from "../../core/ids";
import { standardKit } from "./standardKit";
import { BlockAttributes } from "./blockAttributes";
import { YoutubeVideo } from "./youtubeNode";
import { UniqueIds } from "./uniqueIds";
import { Anchor, Cite, Footnote, Xref } from "./inlineAtoms";
import { Figure, PdfPage, SurveyReport } from "./blockAtoms";
import { PasteCleaning, PasteImages, type PasteImagesHook } from "./pasteHandling";
import { PdfLock } from "./pdfLock";
import { ContentGuard } from "./contentGuard";

export type AtomName = "anchor" | "xref" | "cite" | "footnote" | "figure" | "pdfPage" | "surveyReport" | "youtube";

export interface SchemaOptions {
  /** On-screen views for the atoms, given by the view layer. */
  nodeViews?: Partial<Record<AtomName, NodeViewRenderer>>;
  /** The identifier source; tests pass a predictable one. */
  newId?: () => string;
  /** Receives image files pasted into the editor; the rest of that paste is dropped. */
  onPasteImages?: PasteImagesHook;
}

function withView(node: TiptapNode, views: SchemaOptions["nodeViews"]): TiptapNode {
  const view = views?.[node.name as AtomName];
  return view ? node.extend({ addNodeView: () => view }) : node;
}

/** The document model: what import and HTML round trips use, and the first part of the chapter editor. */
export function baseExtensions(options: SchemaOptions = {}): AnyExtension[] {
  const views = options.nodeViews;
  return [
    ...standardKit(),
    BlockAttributes,
    withView(YoutubeVideo, views),
    UniqueIds.configure({ newId: options.newId ?? (() => makeId()) }),
    withView(Anchor, views),
    withView(Xref, views),
    withView(Figure, views),
    withView(Cite, views),
    withView(Footnote, views),
    withView(PdfPage, views),
    withView(SurveyReport, views),
    ContentGuard,
    ...(options.onPasteImages ? [PasteImages.configure({ onPasteImages: options.onPasteImages })] : []),
  ];
}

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

export { docToHtml, htmlToDoc } from "./html";
export { sanitizeStoredDoc } from "./storedDoc";
export { isAllowedLinkHref, normalizeLinkAddress } from "./links";
export { isYoutubeAddress, youtubeEmbedUrl, youtubePageAddress } from "./youtubeAddress";
export { imageSrc } from "./blockAtoms";
export { cleanPastedHtml, sanitizePastedHtml } from "./pasteClean";
export { selectionTouchesPdfPage, keyPassesPdfLock } from "./pdfLock";
export { IDENTIFIED_TYPES, positionsNeedingIds } from "./uniqueIds";
export { DEFAULT_ANCHOR_LABEL } from "./inlineAtoms";
export type { FigureAttrs, SurveyReportAttrs } from "./blockAtoms";
export type { PasteImagesHook } from "./pasteHandling";
