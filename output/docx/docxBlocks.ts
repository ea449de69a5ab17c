// Block nodes of a chapter as Word paragraphs: lists through the document's
// numbering definitions, quotes through the Quote style, figures as inline
// pictures above their caption, attached PDF pages each on a page of its own.
import { AlignmentType, BorderStyle, Bookmark, ExternalHyperlink, HeadingLevel, ImageRun, PageBreak, Paragraph, TextRun, type ParagraphChild } from "docx";
import { documentLabel } from "../../core/labels";
import type { EditorNode } from "../../core/thesisTypes";
import { figureWidth, plainId, positiveInt, textAlign } from "../../editor/schema/attrs";
import { creditLine } from "../../editor/images/licences";
import { shortAddress, webAddress } from "../print/markup";
import { bookmarkName } from "./bookmarkName";
import { tocBookmark, type DocxBuild } from "./docxBuild";
import { inlineChildren, qrMarker } from "./docxInline";
import { BULLETS, NUMBERS } from "./docxStyles";
import { lineSpacing, PX_PER_CM, twips } from "./docxUnits";
import { figureSrc, pdfPageSrc, type PreparedImage } from "./prepareImages";

export const MUTED_COLOUR = "555555";
const MAX_LIST_LEVEL = 8;

interface Place {
  list: { reference: string; instance: number; level: number } | null;
  /** The next paragraph is the first of its list item and carries the number. */
  itemStart: boolean;
  quote: boolean;
}

const TOP: Place = { list: null, itemStart: false, quote: false };

const ALIGN = {
  left: AlignmentType.LEFT,
  center: AlignmentType.CENTER,
  right: AlignmentType.RIGHT,
  justify: AlignmentType.JUSTIFIED,
} as const;

const str = (node: EditorNode, name: string): string => {
  const value = node.attrs?.[name];
  return typeof value === "string" ? value : "";
};

function paragraph(node: EditorNode, b: DocxBuild, place: Place): Paragraph {
  const children = inlineChildren(node, b);
  const alignment = ALIGN[textAlign(node.attrs?.textAlign) ?? "justify"];
  if (place.list && place.itemStart) {
    place.itemStart = false;
    const { reference, instance, level } = place.list;
    return new Paragraph({ children, alignment, numbering: { reference, instance, level }, ...(place.quote ? { style: "Quote" } : {}) });
  }
  const style = place.list ? "ListContinue" : place.quote ? "Quote" : undefined;
  return new Paragraph({ children, alignment, style });
}

function heading(node: EditorNode, b: DocxBuild): Paragraph {
  const level = node.attrs?.level === 3 ? 3 : 2;
  const id = plainId(node.attrs?.id);
  const number = id !== null && Object.hasOwn(b.ctx.outline.targets, id) ? b.ctx.outline.targets[id]!.number : "";
  const content: ParagraphChild[] = [...(number ? [new TextRun(`${number}  `)] : []), ...inlineChildren(node, b)];
  const text = `${number ? `${number}  ` : ""}${plainText(node)}`;
  const inner = id === null ? content : [new Bookmark({ id: bookmarkName(id), children: content })];
  return new Paragraph({
    heading: level === 3 ? HeadingLevel.HEADING_3 : HeadingLevel.HEADING_2,
    children: [new Bookmark({ id: tocBookmark(b, text, level), children: inner })],
  });
}

function plainText(node: EditorNode): string {
  if (node.type === "text") return typeof node.text === "string" ? node.text : "";
  return Array.isArray(node.content) ? node.content.map(plainText).join("") : "";
}

function list(node: EditorNode, b: DocxBuild, place: Place, ordered: boolean): Paragraph[] {
  const level = place.list ? Math.min(place.list.level + 1, MAX_LIST_LEVEL) : 0;
  // Every ordered list counts from 1 on its own; all bullet lists share one instance.
  const instance = ordered ? b.nextListInstance++ : 0;
  const out: Paragraph[] = [];
  for (const item of node.content ?? []) {
    if (item?.type !== "listItem") continue;
    const inner: Place = { list: { reference: ordered ? NUMBERS : BULLETS, instance, level }, itemStart: true, quote: place.quote };
    out.push(...blocks(item.content ?? [], b, inner));
  }
  return out;
}

function picture(image: PreparedImage, width: number, height: number, alt: { title: string; description: string; name: string }): ImageRun {
  return new ImageRun({
    type: image.type,
    data: image.data,
    transformation: { width: Math.max(1, Math.round(width)), height: Math.max(1, Math.round(height)) },
    altText: alt,
  } as ConstructorParameters<typeof ImageRun>[0]);
}

function figure(node: EditorNode, b: DocxBuild): Paragraph[] {
  const src = figureSrc(node, b.ctx);
  const image = src === null ? undefined : b.images.get(src);
  const caption = str(node, "caption").trim();
  const id = plainId(node.attrs?.id);
  const entry = id !== null && Object.hasOwn(b.ctx.outline.targets, id) ? b.ctx.outline.targets[id] : undefined;
  const label = node.attrs?.plain ? "" : (entry?.label ?? documentLabel(b.ctx.lang, "fig"));
  const out: Paragraph[] = [];
  if (image) {
    const width = Math.min((b.page.textWidthCm * PX_PER_CM * figureWidth(node.attrs?.width)) / 100, image.width);
    const height = (width * image.height) / image.width;
    out.push(
      new Paragraph({
        alignment: AlignmentType.CENTER,
        // Single spacing: Word multiplies a picture's line by the body's line spacing, which would open a gap above it.
        spacing: { before: 240, ...lineSpacing(240) },
        keepNext: true,
        children: [picture(image, width, height, { title: caption, description: caption, name: label })],
      }),
    );
  }
  const runs: ParagraphChild[] = [];
  if (label) runs.push(new TextRun({ text: label, bold: true }));
  if (caption) runs.push(new TextRun(`${label ? " — " : ""}${caption}`));
  const record = b.ctx.images.get(str(node, "imageId"));
  const credit = record ? creditLine(record) : "";
  if (credit) runs.push(new TextRun({ text: ` (${credit})`, color: MUTED_COLOUR }));
  out.push(new Paragraph({ style: "Caption", children: id === null ? runs : [new Bookmark({ id: bookmarkName(id), children: runs })] }));
  return out;
}

function pdfPage(node: EditorNode, b: DocxBuild): Paragraph[] {
  const page = positiveInt(node.attrs?.page, 1);
  const attachment = b.ctx.attachments.get(str(node, "attachmentId"));
  const original = documentLabel(b.ctx.lang, "attachedOriginal");
  let notice = original;
  if (attachment) {
    const pageOf = documentLabel(b.ctx.lang, "pageOf").replace("{i}", String(page)).replace("{n}", String(attachment.pages));
    notice = `${original} · «${attachment.name}» · ${pageOf} · SHA-256 ${attachment.sha256.slice(0, 16)}`;
  }
  const src = pdfPageSrc(node, b.ctx);
  const image = src === null ? undefined : b.images.get(src);
  const children: ParagraphChild[] = [];
  if (image) {
    const maxW = b.page.textWidthCm * PX_PER_CM;
    const maxH = (b.page.textHeightCm - 1.4) * PX_PER_CM;
    const scale = Math.min(maxW / image.width, maxH / image.height);
    const name = `${attachment?.name ?? ""} — ${page}`;
    children.push(picture(image, image.width * scale, image.height * scale, { title: name, description: notice, name }));
  }
  const id = plainId(node.attrs?.id);
  return [
    new Paragraph({
      alignment: AlignmentType.CENTER,
      pageBreakBefore: true,
      keepNext: true,
      spacing: lineSpacing(240),
      children: id === null ? children : [new Bookmark({ id: bookmarkName(id), children })],
    }),
    new Paragraph({
      alignment: AlignmentType.CENTER,
      spacing: { before: 120 },
      children: [new TextRun({ text: notice, italics: true, size: 16, color: MUTED_COLOUR })],
    }),
  ];
}

function video(node: EditorNode, b: DocxBuild): Paragraph {
  const src = str(node, "src");
  const url = webAddress(src);
  const children: ParagraphChild[] = [new TextRun({ text: `▶ ${documentLabel(b.ctx.lang, "video")}: `, italics: true })];
  if (url === null) children.push(new TextRun(shortAddress(src, 70)));
  else {
    children.push(new ExternalHyperlink({ link: url, children: [new TextRun({ text: url, style: "Hyperlink" })] }));
    children.push(...qrMarker(b, url));
  }
  return new Paragraph({ children });
}

const rule = (): Paragraph =>
  new Paragraph({
    border: { bottom: { style: BorderStyle.SINGLE, size: 4, color: "999999", space: 4 } },
    indent: { left: twips(3), right: twips(3) },
    children: [],
  });

export function block(node: EditorNode, b: DocxBuild, place: Place = TOP): Paragraph[] {
  switch (node.type) {
    case "paragraph":
      return [paragraph(node, b, place)];
    case "heading":
      return [heading(node, b)];
    case "bulletList":
      return list(node, b, place, false);
    case "orderedList":
      return list(node, b, place, true);
    case "blockquote":
      return blocks(node.content ?? [], b, { ...place, quote: true });
    case "horizontalRule":
      return [rule()];
    case "figure":
      return figure(node, b);
    case "pdfPage":
      return pdfPage(node, b);
    case "youtube":
      return [video(node, b)];
    default:
      return blocks(node.content ?? [], b, place);
  }
}

/** A run of blocks; the block after the last of a run of PDF pages starts a page of its own. */
export function blocks(nodes: readonly EditorNode[], b: DocxBuild, place: Place = TOP): Paragraph[] {
  const out: Paragraph[] = [];
  let afterPdf = false;
  for (const node of nodes) {
    if (typeof node !== "object" || node === null) continue;
    const isPdf = node.type === "pdfPage";
    if (afterPdf && !isPdf) out.push(new Paragraph({ children: [new PageBreak()] }));
    out.push(...block(node, b, place));
    afterPdf = isPdf;
  }
  return out;
}
