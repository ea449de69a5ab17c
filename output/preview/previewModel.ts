// What the print preview lays out and what it hands back: the rendition's HTML
// and style sheets, the default PDF name, and the measured pages per chapter.
import type { MeasuredPages } from "../../core/thesisState";
import type { Thesis } from "../../core/thesisTypes";
import { estimateChapter } from "../../editor/chapterSize";
import { documentCss } from "../print/documentCss";
import { exportFileName } from "../print/exportFileName";
import { pageCss } from "../print/pageCss";
import type { ExportInput } from "../export/fileFormats";
import { makeRenderContext } from "../print/renderContext";
import { renderThesisHtml } from "../print/renderThesis";
import type { SheetInput } from "../paginate/paginator";

export interface PreviewRequest {
  /** The toolbar's title: "Stampa", "Esporta (prova) — anteprima"… */
  title: string;
  front?: boolean;
  back?: boolean;
  /** Chapter ids; absent for the whole thesis. */
  chapters?: readonly string[];
  /** The caller records or offers PDF/A from this preview. */
  pdfA?: boolean;
  /** "Salva PDF/A" is the main button (the PDF/A card). */
  pdfAMain?: boolean;
  /** The language to show first; the primary one when absent. */
  lang?: string;
}

export interface PreviewRendition {
  html: string;
  sheets: SheetInput[];
  /** The default PDF file name. */
  pdfName: string;
  /** Whole thesis in its primary language: the pages it measures replace the chapter estimates. */
  measures: boolean;
}

export function previewRendition({ thesis, outline, notes, lang }: ExportInput, request: PreviewRequest): PreviewRendition {
  const ctx = makeRenderContext({ thesis, outline, notes, mode: "print" });
  const html = renderThesisHtml(ctx, {
    front: request.front ?? true,
    back: request.back ?? true,
    chapters: request.chapters ? new Set(request.chapters) : undefined,
    toc: thesis.meta.includeToc,
    tocPages: true,
  });
  return {
    html,
    sheets: [
      { name: "folium-document.css", css: documentCss(thesis) },
      { name: "folium-print.css", css: pageCss(thesis) },
    ],
    pdfName: exportFileName(thesis, lang, "pdf"),
    measures: request.chapters === undefined && lang === thesis.meta.languages.primary,
  };
}

/** Pages per chapter with the words each chapter had when it was measured. */
export function measuredPages(thesis: Thesis, chapterPages: Readonly<Record<string, number>>): Record<string, MeasuredPages> {
  const out: Record<string, MeasuredPages> = {};
  for (const chapter of thesis.chapters) {
    const pages = chapterPages[chapter.id];
    if (pages !== undefined) out[chapter.id] = { pages, words: estimateChapter(chapter, 1).words };
  }
  return out;
}

/** "Tesi.pdf" → "Tesi (PDF-A).pdf". */
export function pdfAName(pdfName: string): string {
  return pdfName.replace(/\.pdf$/i, "") + " (PDF-A).pdf";
}
