// The first section: title page, dedication, opening acknowledgements and the
// contents. The people block uses one right tab stop at the text width, so
// supervisor and candidate stand at the two edges as on the printed page.
import { AlignmentType, Bookmark, HeadingLevel, PageBreak, Paragraph, Tab, TabStopType, TableOfContents, TextRun, type ParagraphChild } from "docx";
import { documentLabel } from "../../core/labels";
import type { ThesisMeta } from "../../core/thesisTypes";
import { ACKNOWLEDGEMENTS_BOOKMARK } from "./bookmarkName";
import { tocBookmark, type DocxBuild, type TocHeading } from "./docxBuild";

const has = (text: string) => text.trim() !== "";

/** Plain-text blocks (dedication, acknowledgements): a paragraph at every blank line, single breaks kept. */
export function textBlocks(text: string): string[][] {
  return text
    .replace(/\r\n?/g, "\n")
    .split(/\n[ \t]*\n/)
    .map((block) => block.trim())
    .filter((block) => block !== "")
    .map((block) => block.split("\n"));
}

export function linesRuns(lines: readonly string[], props: { italics?: boolean } = {}): TextRun[] {
  return lines.map((line, i) => new TextRun({ text: line, break: i > 0 ? 1 : undefined, ...props }));
}

const centred = (spacing: { before?: number; after?: number }, children: ParagraphChild[]) =>
  new Paragraph({ alignment: AlignmentType.CENTER, spacing, children });

export function titlePage(meta: ThesisMeta, lang: string, textWidth: number): Paragraph[] {
  const L = (key: Parameters<typeof documentLabel>[1]) => documentLabel(lang, key);
  const tabs = [{ type: TabStopType.RIGHT, position: textWidth }];
  const out: Paragraph[] = [];
  if (has(meta.university)) out.push(centred({}, [new TextRun({ text: meta.university, size: 32, bold: true, allCaps: true })]));
  if (has(meta.department)) out.push(centred({ before: 120 }, [new TextRun({ text: meta.department, size: 26 })]));
  if (has(meta.degree)) out.push(centred({ before: 120 }, [new TextRun({ text: `${L("degreeIn")} ${meta.degree}`, italics: true })]));
  const type = has(meta.thesisType);
  if (type) out.push(centred({ before: 2600, after: 360 }, [new TextRun({ text: meta.thesisType.toLocaleUpperCase(lang), size: 20 })]));
  out.push(centred({ before: type ? 0 : 2600 }, [new TextRun({ text: has(meta.title) ? meta.title : "Tesi senza titolo", size: 48, bold: true })]));
  if (has(meta.subtitle)) out.push(centred({ before: 200 }, [new TextRun({ text: meta.subtitle, size: 30, italics: true })]));
  out.push(
    new Paragraph({
      spacing: { before: 3000 },
      tabStops: tabs,
      children: [
        new TextRun({ text: has(meta.supervisor) ? L("supervisor") : "", italics: true }),
        new TextRun({ italics: true, children: [new Tab(), has(meta.author) ? L("candidate") : ""] }),
      ],
    }),
    new Paragraph({ tabStops: tabs, children: [new TextRun(meta.supervisor.trim()), new TextRun({ children: [new Tab(), meta.author.trim()] })] }),
  );
  if (has(meta.coSupervisor) || has(meta.studentId)) {
    const left = has(meta.coSupervisor) ? [new TextRun({ text: `${L("coSupervisor")}: ${meta.coSupervisor.trim()}`, italics: true })] : [];
    const right = has(meta.studentId) ? `${L("studentId")} ${meta.studentId.trim()}` : "";
    out.push(new Paragraph({ spacing: { before: 200 }, tabStops: tabs, children: [...left, new TextRun({ size: 20, children: [new Tab(), right] })] }));
  }
  if (has(meta.academicYear)) out.push(centred({ before: 1400 }, [new TextRun(`${L("academicYear")} ${meta.academicYear.trim()}`)]));
  return out;
}

export function dedication(text: string): Paragraph[] {
  if (!has(text)) return [];
  return [
    new Paragraph({ children: [new PageBreak()] }),
    new Paragraph({ spacing: { before: 4000 }, children: [] }),
    ...textBlocks(text).map((lines) => new Paragraph({ alignment: AlignmentType.RIGHT, children: linesRuns(lines, { italics: true }) })),
  ];
}

/** The acknowledgements heading and text, at the start (front section) or the end (their own section). */
export function acknowledgements(text: string, b: DocxBuild, pageBreakBefore: boolean): Paragraph[] {
  const label = documentLabel(b.ctx.lang, "acknowledgements");
  return [
    new Paragraph({
      heading: HeadingLevel.HEADING_1,
      pageBreakBefore,
      children: [new Bookmark({ id: tocBookmark(b, label, 1), children: [new Bookmark({ id: ACKNOWLEDGEMENTS_BOOKMARK, children: [new TextRun(label)] })] })],
    }),
    ...textBlocks(text).map((lines) => new Paragraph({ alignment: AlignmentType.JUSTIFIED, children: linesRuns(lines) })),
  ];
}

/** The contents: a heading and a TOC field whose result already lists every heading, with pages when known. */
export function contents(lang: string, headings: readonly TocHeading[], pages?: ReadonlyMap<string, number>): (Paragraph | TableOfContents)[] {
  return [
    new Paragraph({ style: "TocHeading", pageBreakBefore: true, children: [new TextRun(documentLabel(lang, "contents"))] }),
    new TableOfContents(documentLabel(lang, "contents"), {
      hyperlink: true,
      headingStyleRange: "1-3",
      cachedEntries: headings.map((h) => ({ title: h.title, level: h.level, href: h.bookmark, page: pages?.get(h.bookmark) })),
    }),
  ];
}
