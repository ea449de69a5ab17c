// The closing sections: bibliography, the links appendix with every QR code,
// and acknowledgements placed at the end. Each begins with a Heading 1 so the
// contents and the running header find it.
import {
  AlignmentType,
  Bookmark,
  HeadingLevel,
  ImageRun,
  Paragraph,
  Table,
  TableBorders,
  TableCell,
  TableRow,
  TextRun,
  VerticalAlignTable,
  WidthType,
} from "docx";
import { documentLabel } from "../../core/labels";
import type { BibliographyItem } from "../../citations/styles";
import { shortAddress } from "../print/markup";
import type { QrLink } from "../print/qrRegistry";
import { BIBLIOGRAPHY_BOOKMARK, LINKS_BOOKMARK, bibliographyEntryBookmark } from "./bookmarkName";
import { tocBookmark, type DocxBuild } from "./docxBuild";
import { QR_MARK_COLOUR, styledRuns } from "./docxInline";
import { lineSpacing, twips } from "./docxUnits";

export function sectionHeading(b: DocxBuild, title: string, bookmark: string): Paragraph {
  return new Paragraph({
    heading: HeadingLevel.HEADING_1,
    children: [new Bookmark({ id: tocBookmark(b, title, 1), children: [new Bookmark({ id: bookmark, children: [new TextRun(title)] })] })],
  });
}

export function bibliography(b: DocxBuild, title: string, items: readonly BibliographyItem[]): Paragraph[] {
  const indent = twips(0.8);
  return [
    sectionHeading(b, title, BIBLIOGRAPHY_BOOKMARK),
    ...items.map(
      (item) =>
        new Paragraph({
          alignment: AlignmentType.LEFT,
          indent: { left: indent, hanging: indent },
          spacing: { after: 100, ...lineSpacing(276) },
          children: [new Bookmark({ id: bibliographyEntryBookmark(item.source.id), children: styledRuns(item.runs) })],
        }),
    ),
  ];
}

const NO_BORDERS = { top: { style: "none" as const, size: 0, color: "auto" }, bottom: { style: "none" as const, size: 0, color: "auto" }, left: { style: "none" as const, size: 0, color: "auto" }, right: { style: "none" as const, size: 0, color: "auto" } };

function linkCell(b: DocxBuild, link: QrLink | undefined): TableCell {
  const fontSize = b.ctx.thesis.meta.fontSize;
  const width = { size: 33, type: WidthType.PERCENTAGE };
  if (!link) return new TableCell({ width, borders: NO_BORDERS, children: [new Paragraph({ children: [] })] });
  const png = b.qrImages.get(link.n);
  const children: Paragraph[] = [];
  if (png) {
    children.push(
      new Paragraph({
        alignment: AlignmentType.CENTER,
        spacing: { before: 160, ...lineSpacing(240) },
        children: [new ImageRun({ type: "png", data: png, transformation: { width: 104, height: 104 }, altText: { title: `QR ${link.n}`, description: link.url, name: `QR ${link.n}` } })],
      }),
    );
  }
  children.push(
    new Paragraph({ alignment: AlignmentType.CENTER, children: [new TextRun({ text: `QR ${link.n}`, bold: true, smallCaps: true })] }),
    new Paragraph({ alignment: AlignmentType.CENTER, spacing: lineSpacing(260), children: [new TextRun({ text: link.label, italics: true, size: Math.round(fontSize * 1.6) })] }),
    new Paragraph({
      alignment: AlignmentType.CENTER,
      spacing: { after: 200, ...lineSpacing(240) },
      children: [new TextRun({ text: shortAddress(link.url, 60), size: Math.round(fontSize * 1.4), color: QR_MARK_COLOUR })],
    }),
  );
  return new TableCell({ width, borders: NO_BORDERS, verticalAlign: VerticalAlignTable.TOP, children });
}

export function linksAppendix(b: DocxBuild): (Paragraph | Table)[] {
  const label = documentLabel(b.ctx.lang, "links");
  const links = b.ctx.qr.links;
  const rows: TableRow[] = [];
  for (let i = 0; i < links.length; i += 3) {
    rows.push(new TableRow({ cantSplit: true, children: [0, 1, 2].map((k) => linkCell(b, links[i + k])) }));
  }
  return [
    sectionHeading(b, label, LINKS_BOOKMARK),
    new Paragraph({ children: [new TextRun({ text: documentLabel(b.ctx.lang, "linksIntro"), italics: true })] }),
    new Table({ width: { size: 100, type: WidthType.PERCENTAGE }, borders: TableBorders.NONE, rows }),
  ];
}
