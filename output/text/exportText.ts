// The thesis as plain text, for plagiarism checks and word counts: no markup,
// only the words, note numbers in brackets and upper-case headings.
import { documentLabel } from "../../core/labels";
import type { Chapter, EditorNode } from "../../core/thesisTypes";
import { bibliographyTitle, buildBibliography, runsToText } from "../../citations/styles";
import { webAddress } from "../print/markup";
import type { RenderContext } from "../print/renderContext";
import { documentTitle, exportContext } from "../export/exportContext";
import type { ExportInput } from "../export/fileFormats";
import { captionText, figureParts, pdfPageParts } from "../export/figureParts";
import { attrText, childrenOf, headingNumber, inTextCitation, numberedNote, textBlocks, xrefLabel } from "../export/nodeRefs";

const has = (text: string) => text.trim() !== "";

function inline(node: EditorNode, ctx: RenderContext): string {
  switch (node.type) {
    case "text":
      return typeof node.text === "string" ? node.text : "";
    case "hardBreak":
      return "\n";
    case "xref":
      return xrefLabel(node, ctx) ?? "";
    case "footnote":
    case "cite": {
      const note = numberedNote(node, ctx);
      if (note) return `[${note.number}]`;
      const cite = inTextCitation(node, ctx);
      return cite ? runsToText(cite) : "";
    }
    default:
      return childrenOf(node).map((child) => inline(child, ctx)).join("");
  }
}

function blocks(node: EditorNode, ctx: RenderContext, out: string[]): void {
  switch (node.type) {
    case "paragraph":
      out.push(inline(node, ctx));
      return;
    case "heading": {
      const number = headingNumber(node, ctx);
      out.push("", `${number ? `${number} ` : ""}${inline(node, ctx)}`);
      return;
    }
    case "listItem": {
      const [first, ...rest] = childrenOf(node);
      out.push(`• ${first ? inline(first, ctx) : ""}`);
      for (const child of rest) blocks(child, ctx, out);
      return;
    }
    case "figure":
      out.push(`[${captionText(figureParts(node, ctx))}]`);
      return;
    case "pdfPage":
      out.push(`[${pdfPageParts(node, ctx).notice}]`);
      return;
    case "youtube": {
      const src = attrText(node, "src");
      out.push(`${documentLabel(ctx.lang, "video")}: ${webAddress(src) ?? src}`);
      return;
    }
    case "horizontalRule":
      return;
    default:
      for (const child of childrenOf(node)) blocks(child, ctx, out);
  }
}

function chapterText(chapter: Chapter, ctx: RenderContext, out: string[]): void {
  const number = ctx.outline.chapterNumber[chapter.id] ?? "";
  const heading = (number ? `${number}. ${chapter.title}` : chapter.title).toUpperCase();
  out.push("", "", heading, "=".repeat(Math.min(60, Math.max(1, Array.from(heading).length))), "");
  blocks(chapter.content, ctx, out);
  const notes = ctx.notes.byChapter[chapter.id] ?? [];
  if (notes.length > 0) {
    out.push("", "----");
    for (const note of notes) out.push(`[${note.number}] ${runsToText(note.text)}`);
  }
}

export function thesisText(ctx: RenderContext): string {
  const { thesis } = ctx;
  const meta = thesis.meta;
  const out: string[] = [documentTitle(meta).toUpperCase()];
  if (has(meta.subtitle)) out.push(meta.subtitle.trim());
  out.push("", [meta.author, meta.university, meta.academicYear].filter(has).map((s) => s.trim()).join(" – "), "");
  if (has(meta.dedication)) out.push(textBlocks(meta.dedication).map((lines) => lines.join("\n")).join("\n\n"), "");
  for (const chapter of thesis.chapters) chapterText(chapter, ctx, out);
  const bibliography = buildBibliography(thesis, ctx.notes);
  if (bibliography.length > 0) {
    out.push("", "", bibliographyTitle(thesis).toUpperCase(), "");
    for (const item of bibliography) out.push(runsToText(item.runs));
  }
  // A plagiarism checker reads the thanks as the thesis's last words, wherever the print puts them.
  if (has(meta.acknowledgements)) {
    out.push("", "", documentLabel(ctx.lang, "acknowledgements").toUpperCase(), "");
    out.push(textBlocks(meta.acknowledgements).map((lines) => lines.join("\n")).join("\n\n"));
  }
  return out.join("\n").replace(/\n{4,}/g, "\n\n\n").replace(/\n*$/, "\n");
}

export async function exportText(input: ExportInput): Promise<string> {
  return thesisText(exportContext(input, "print"));
}
