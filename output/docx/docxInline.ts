// Inline content as Word runs: marks become run properties, web links live
// hyperlinks with their QR number, notes real footnotes that Word numbers.
import { Bookmark, ExternalHyperlink, FootnoteReferenceRun, InternalHyperlink, Paragraph, TextRun, type ParagraphChild } from "docx";
import { documentLabel } from "../../core/labels";
import type { StyledRun } from "../../core/derived";
import type { EditorNode } from "../../core/thesisTypes";
import { plainId } from "../../editor/schema/attrs";
import { webAddress } from "../print/markup";
import { linkRunEnds, qrLinkFor } from "../print/qrRegistry";
import { bookmarkName } from "./bookmarkName";
import type { DocxBuild } from "./docxBuild";

export const QR_MARK_COLOUR = "6B7280";
export const BROKEN_COLOUR = "B91C1C";

/** Runs of formatted text (notes, bibliography entries): italic runs in italic. */
export function styledRuns(runs: readonly StyledRun[], extra: { size?: number } = {}): TextRun[] {
  return runs.filter((r) => r.t !== "").map((r) => new TextRun({ text: r.t, italics: r.i || undefined, ...extra }));
}

function textRun(node: EditorNode, linked: boolean): TextRun {
  const has = (type: string) => node.marks?.some((m) => m.type === type) === true;
  return new TextRun({
    text: typeof node.text === "string" ? node.text : "",
    bold: has("bold") || undefined,
    italics: has("italic") || undefined,
    underline: has("underline") ? {} : undefined,
    strike: has("strike") || undefined,
    style: linked ? "Hyperlink" : undefined,
  });
}

function textNode(node: EditorNode): ParagraphChild {
  const mark = node.marks?.find((m) => m.type === "link");
  // Only web addresses stay live, as in print: a javascript: or file: link
  // written by mistake (or pasted) becomes the plain text it shows.
  const url = mark ? webAddress(mark.attrs?.href) : null;
  if (url === null) return textRun(node, false);
  return new ExternalHyperlink({ link: url, children: [textRun(node, true)] });
}

/** The superscript QR number after a link run; nothing when the address has no code. */
export function qrMarker(b: DocxBuild, href: string): ParagraphChild[] {
  const link = qrLinkFor(b.ctx.qr, href);
  if (link === null) return [];
  return [new TextRun({ text: ` QR ${link.n}`, superScript: true, color: QR_MARK_COLOUR })];
}

function footnote(node: EditorNode, b: DocxBuild): ParagraphChild[] {
  const id = plainId(node.attrs?.id);
  const number = id === null ? undefined : b.ctx.notes.numbers[id];
  if (id !== null && typeof number === "number") {
    const entry = b.ctx.noteById.get(id);
    const runs: readonly StyledRun[] = entry ? entry.text : [{ t: typeof node.attrs?.text === "string" ? node.attrs.text : "", i: false }];
    const wordId = b.nextFootnote++;
    // The writer leaves note paragraphs unstyled, which Word would set as body text.
    b.footnotes[wordId] = { children: [new Paragraph({ style: "FootnoteText", children: styledRuns(runs) })] };
    return [new FootnoteReferenceRun(wordId)];
  }
  const inline = id === null || node.type !== "cite" ? undefined : b.ctx.notes.inline[id];
  return inline ? styledRuns(inline) : [];
}

function xref(node: EditorNode, b: DocxBuild): ParagraphChild {
  const target = plainId(node.attrs?.target);
  const entry = target === null || !Object.hasOwn(b.ctx.outline.targets, target) ? undefined : b.ctx.outline.targets[target];
  if (!entry) return new TextRun({ text: `[${documentLabel(b.ctx.lang, "brokenRef")}]`, color: BROKEN_COLOUR });
  return new InternalHyperlink({ anchor: bookmarkName(target!), children: [new TextRun({ text: entry.label, style: "Hyperlink" })] });
}

export function inlineNode(node: EditorNode, b: DocxBuild): ParagraphChild[] {
  switch (node.type) {
    case "text":
      return [textNode(node)];
    case "hardBreak":
      return [new TextRun({ break: 1 })];
    case "cite":
    case "footnote":
      return footnote(node, b);
    case "anchor": {
      const id = plainId(node.attrs?.id);
      return id === null ? [] : [new Bookmark({ id: bookmarkName(id), children: [] })];
    }
    case "xref":
      return [xref(node, b)];
    default:
      return inlineChildren(node, b);
  }
}

export function inlineChildren(node: EditorNode, b: DocxBuild): ParagraphChild[] {
  const children = Array.isArray(node.content) ? node.content : [];
  const ends = children.some((c) => c?.type === "text") ? linkRunEnds(children) : null;
  const out: ParagraphChild[] = [];
  for (let i = 0; i < children.length; i++) {
    const child = children[i]!;
    if (typeof child !== "object" || child === null) continue;
    out.push(...inlineNode(child, b));
    const run = ends?.get(i);
    if (run) out.push(...qrMarker(b, run.href));
  }
  return out;
}
