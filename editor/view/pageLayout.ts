// What the editor page looks like: the sheet of the chosen paper with its
// margins, font and colours, and the running header and footer as they would
// print on the chapter's first page.
import type { Chapter, Thesis } from "../../core/thesisTypes";
import { fontChoice } from "../../output/fontChoice";
import { paperSize } from "../../output/paperSize";
import { estimateChapter, wordsPerPage } from "../chapterSize";
import { fillTemplate } from "../headerTemplate";
import { paperTheme, type PaperTheme } from "../paperTheme";

const RIGHT_TO_LEFT = new Set(["ar", "he", "fa", "ur", "ps", "sd", "ug", "yi", "dv", "ks", "ku"]);

export function isRightToLeft(lang: string | null | undefined): boolean {
  return RIGHT_TO_LEFT.has((lang ?? "").split("-")[0]!.toLowerCase());
}

export interface PageLook {
  widthCm: number;
  /** Padding: top, right, bottom, left in centimetres. */
  padding: [number, number, number, number];
  fontStack: string;
  fontSizePt: number;
  lineHeight: number;
  theme: PaperTheme;
  dir: "ltr" | "rtl";
}

const cm = (value: number, fallback: number) => (Number.isFinite(value) && value >= 0 ? value : fallback);

export function pageLook(thesis: Pick<Thesis, "meta" | "layout">, lang: string): PageLook {
  const { meta, layout } = thesis;
  return {
    widthCm: paperSize(layout.paper).widthCm,
    padding: [cm(layout.marginTop, 2.5), cm(layout.marginOuter, 2.5), cm(layout.marginBottom, 2.5), cm(layout.marginInner, 3)],
    fontStack: fontChoice(meta.font).stack,
    fontSizePt: meta.fontSize > 0 ? meta.fontSize : 12,
    lineHeight: meta.lineHeight > 0 ? meta.lineHeight : 1.5,
    theme: paperTheme(layout),
    dir: isRightToLeft(lang) ? "rtl" : "ltr",
  };
}

export interface PageBands {
  /** Left, centre, right; null when the first page carries no header. */
  header: [string, string, string] | null;
  /** The first page of a chapter hides its header. */
  headerHidden: boolean;
  footer: [string, string, string];
}

/** The page the chapter starts on: one after the estimated pages of every earlier chapter. */
export function chapterStartPage(thesis: Pick<Thesis, "meta" | "chapters">, chapterId: string): number {
  const perPage = wordsPerPage(thesis.meta.fontSize, thesis.meta.lineHeight);
  let page = 1;
  for (const chapter of thesis.chapters) {
    if (chapter.id === chapterId) break;
    page += estimateChapter(chapter, perPage).pages;
  }
  return page;
}

/** The bands of a chapter's first page, which is `startPage` (see `chapterStartPage`). */
export function pageBands(
  thesis: Pick<Thesis, "meta" | "layout">,
  chapter: Pick<Chapter, "title">,
  chapterNumber: string,
  startPage: number,
): PageBands {
  const { layout } = thesis;
  const values = {
    chapter: chapterNumber ? `${chapterNumber}. ${chapter.title}` : chapter.title,
    page: startPage,
  };
  const fill = (template: string) => fillTemplate(template ?? "", thesis, values);
  const footer: [string, string, string] = [fill(layout.footerLeft), fill(layout.footerCenter), fill(layout.footerRight)];
  const headerEmpty = ![layout.headerLeft, layout.headerCenter, layout.headerRight].some((f) => f && f.trim());
  if (layout.hideOnChapterStart) return { header: null, headerHidden: true, footer };
  if (headerEmpty) return { header: null, headerHidden: false, footer };
  return { header: [fill(layout.headerLeft), fill(layout.headerCenter), fill(layout.headerRight)], headerHidden: false, footer };
}
