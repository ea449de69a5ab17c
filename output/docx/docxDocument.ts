// The thesis as one Word document: the front section, one section per chapter
// and per closing part (so that each running header can show its own title),
// and the document-wide styles, numbering, footnotes and properties.
import { Bookmark, Document, HeadingLevel, NoteNumberRestart, Paragraph, TextRun, type FileChild, type ISectionOptions } from "docx";
import { buildBibliography, bibliographyTitle } from "../../citations/styles";
import { documentLabel } from "../../core/labels";
import type { Chapter } from "../../core/thesisTypes";
import { chapterLabel } from "../../editor/chapterLabel";
import { exportPalette } from "../print/exportPalette";
import type { RenderContext } from "../print/renderContext";
import { bookmarkName } from "./bookmarkName";
import { bibliography, linksAppendix } from "./docxBack";
import { blocks } from "./docxBlocks";
import { newBuild, tocBookmark, type DocxBuild } from "./docxBuild";
import { acknowledgements, contents, dedication, titlePage } from "./docxFront";
import { chapterFurniture, emptyFurniture } from "./docxHeaders";
import { docxNumbering, docxStyles, wordColour } from "./docxStyles";
import { pageSetup, type PageSetup } from "./docxUnits";
import type { PreparedImage } from "./prepareImages";

const has = (text: string) => text.trim() !== "";

export interface DocumentParts {
  document: Document;
  /** What the build collected: the contents headings with their `_Toc` bookmarks. */
  build: DocxBuild;
}

function sectionProperties(page: PageSetup, titlePage: boolean, restartNotes: boolean): ISectionOptions["properties"] {
  return {
    page: {
      size: { width: page.width, height: page.height },
      margin: { top: page.top, bottom: page.bottom, left: page.left, right: page.right, header: page.header, footer: page.footer },
    },
    titlePage,
    footnoteProperties: { restart: restartNotes ? NoteNumberRestart.EACH_SECTION : NoteNumberRestart.CONTINUOUS },
  };
}

function chapterContent(chapter: Chapter, b: DocxBuild): { title: string; children: FileChild[] } {
  const number = b.ctx.outline.chapterNumber[chapter.id] ?? "";
  const title = number ? `${number}. ${chapter.title}` : chapter.title;
  const children: FileChild[] = [];
  if (number) children.push(new Paragraph({ style: "ChapterKicker", children: [new TextRun(chapterLabel(b.ctx.lang, number))] }));
  children.push(
    new Paragraph({
      heading: HeadingLevel.HEADING_1,
      children: [new Bookmark({ id: tocBookmark(b, title, 1), children: [new Bookmark({ id: bookmarkName(chapter.id), children: [new TextRun(title)] })] })],
    }),
    ...blocks(chapter.content.content ?? [], b),
  );
  return { title, children };
}

export function buildDocument(
  ctx: RenderContext,
  images: ReadonlyMap<string, PreparedImage>,
  qrImages: ReadonlyMap<number, Uint8Array>,
  closing: readonly Chapter[] = [],
): DocumentParts {
  const { thesis } = ctx;
  const { meta, layout } = thesis;
  const page = pageSetup(layout);
  const b = newBuild(ctx, page, images, qrImages);
  const restart = meta.notesRestart === "chapter";
  const front: FileChild[] = [...titlePage(meta, ctx.lang, page.textWidth), ...dedication(meta.dedication)];
  if (meta.acknowledgementsPosition === "start" && has(meta.acknowledgements)) front.push(...acknowledgements(meta.acknowledgements, b, true));
  const sections: ISectionOptions[] = [];
  const addSection = (title: string, children: FileChild[]) =>
    sections.push({ ...chapterFurniture(layout, meta, title, page), properties: sectionProperties(page, layout.hideOnChapterStart, restart), children });
  for (const chapter of thesis.chapters) {
    const { title, children } = chapterContent(chapter, b);
    addSection(title, children);
  }
  const items = buildBibliography(thesis, ctx.notes);
  if (items.length > 0) {
    const title = bibliographyTitle(thesis);
    addSection(title, bibliography(b, title, items));
  }
  // Word has no page foot for the codes, so the appendix comes in footer mode too.
  if (ctx.qr.mode !== "off" && ctx.qr.links.length > 0) addSection(documentLabel(ctx.lang, "links"), linksAppendix(b));
  if (meta.acknowledgementsPosition !== "start" && has(meta.acknowledgements)) {
    addSection(documentLabel(ctx.lang, "acknowledgements"), acknowledgements(meta.acknowledgements, b, false));
  }
  for (const chapter of closing) {
    const { title, children } = chapterContent(chapter, b);
    addSection(title, children);
  }
  if (meta.includeToc) front.push(...contents(ctx.lang, b.toc));
  sections.unshift({ ...emptyFurniture(), properties: sectionProperties(page, false, restart), children: front });
  const palette = exportPalette(layout);
  const document = new Document({
    creator: has(meta.author) ? meta.author : "Folium",
    title: meta.title,
    description: [meta.thesisType, meta.university, meta.academicYear].filter(has).join(" · "),
    ...(palette ? { background: { color: wordColour(palette.bg) } } : {}),
    features: { updateFields: true },
    evenAndOddHeaderAndFooters: layout.mirrored,
    styles: docxStyles(thesis, ctx.lang),
    numbering: docxNumbering(),
    footnotes: b.footnotes,
    sections,
  });
  return { document, build: b };
}
