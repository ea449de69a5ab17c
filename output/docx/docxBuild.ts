// What one Word export carries while its paragraphs are written: the render
// context of the print composition, the page, the prepared pictures, and the
// counters Word needs (footnote ids, list instances, contents bookmarks).
import type { Paragraph } from "docx";
import type { RenderContext } from "../print/renderContext";
import type { PageSetup } from "./docxUnits";
import type { PreparedImage } from "./prepareImages";

export interface TocHeading {
  title: string;
  level: number;
  /** The `_Toc` bookmark around the heading's text. */
  bookmark: string;
}

export interface DocxBuild {
  ctx: RenderContext;
  page: PageSetup;
  images: ReadonlyMap<string, PreparedImage>;
  /** QR link number → 360-pixel PNG. */
  qrImages: ReadonlyMap<number, Uint8Array>;
  footnotes: Record<number, { children: Paragraph[] }>;
  nextFootnote: number;
  nextListInstance: number;
  toc: TocHeading[];
}

export function newBuild(ctx: RenderContext, page: PageSetup, images: ReadonlyMap<string, PreparedImage>, qrImages: ReadonlyMap<number, Uint8Array>): DocxBuild {
  return { ctx, page, images, qrImages, footnotes: {}, nextFootnote: 1, nextListInstance: 1, toc: [] };
}

/** A new `_Toc` bookmark for a heading the contents list. */
export function tocBookmark(b: DocxBuild, title: string, level: number): string {
  const bookmark = `_Toc${String(b.toc.length + 1).padStart(9, "0")}`;
  b.toc.push({ title, level, bookmark });
  return bookmark;
}
