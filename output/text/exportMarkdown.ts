// The thesis as Markdown for Pandoc, note-taking apps and code hosts: headings,
// lists, quotes, footnotes as `[^id]` with their definitions after each chapter.
import { documentLabel } from "../../core/labels";
import type { Chapter, EditorMark, EditorNode } from "../../core/thesisTypes";
import { bibliographyTitle, buildBibliography } from "../../citations/styles";
import { plainId, positiveInt } from "../../editor/schema/attrs";
import { webAddress } from "../print/markup";
import type { RenderContext } from "../print/renderContext";
import { documentTitle, exportContext } from "../export/exportContext";
import type { ExportInput } from "../export/fileFormats";
import { captionText, dataImage, figureParts, pdfPageParts } from "../export/figureParts";
import { escapeMarkdown, guardLineStart, markdownTarget, runsMarkdown, wrapMarkdown } from "./markdownText";
import { attrText, childrenOf, headingNumber, inTextCitation, numberedNote, textBlocks, xrefLabel } from "../export/nodeRefs";

const has = (text: string) => text.trim() !== "";

function markText(text: string, mark: EditorMark): string {
  switch (mark.type) {
    case "bold":
      return wrapMarkdown(text, "**");
    case "italic":
      return wrapMarkdown(text, "*");
    case "strike":
      return wrapMarkdown(text, "~~");
    case "link": {
      const url = webAddress(mark.attrs?.href);
      return url === null ? text : wrapMarkdown(text, "[", `](${markdownTarget(url)})`);
    }
    default:
      return text;
  }
}

function inline(node: EditorNode, ctx: RenderContext): string {
  switch (node.type) {
    case "text": {
      let out = escapeMarkdown(typeof node.text === "string" ? node.text : "");
      for (const mark of node.marks ?? []) out = markText(out, mark);
      return out;
    }
    case "hardBreak":
      return "  \n";
    case "xref": {
      const label = xrefLabel(node, ctx);
      return escapeMarkdown(label ?? `[${documentLabel(ctx.lang, "brokenRef")}]`);
    }
    case "footnote":
    case "cite": {
      const note = numberedNote(node, ctx);
      if (note) return `[^${note.id}]`;
      const cite = inTextCitation(node, ctx);
      return cite ? runsMarkdown(cite) : "";
    }
    case "anchor": {
      const id = plainId(node.attrs?.id);
      return id === null ? "" : `<a id="${id}"></a>`;
    }
    default:
      return childrenOf(node).map((child) => inline(child, ctx)).join("");
  }
}

/** Written lines, each made safe at its start. */
const lines = (text: string) => text.split("\n").map(guardLineStart).join("\n");

const indent = (text: string, by: string) => text.replace(/\n(?=.)/g, `\n${by}`);

function list(node: EditorNode, ctx: RenderContext, ordered: boolean): string {
  const start = positiveInt(node.attrs?.start, 1);
  return childrenOf(node)
    .map((item, i) => {
      const marker = ordered ? `${start + i}. ` : "- ";
      const body = childrenOf(item).map((child) => block(child, ctx)).filter(has).join("\n");
      // Continuation lines line up under the item's text, or nested lists would end it.
      return marker + indent(body, " ".repeat(Math.max(3, marker.length)));
    })
    .join("\n");
}

function figure(node: EditorNode, ctx: RenderContext): string {
  const parts = figureParts(node, ctx);
  const caption = captionText(parts);
  const url = dataImage(parts.src) === null ? webAddress(parts.src) : null;
  const image = url === null ? "" : `![${escapeMarkdown(parts.caption)}](${markdownTarget(url)})\n\n`;
  return image + (caption ? wrapMarkdown(escapeMarkdown(caption), "*") : "");
}

function block(node: EditorNode, ctx: RenderContext): string {
  switch (node.type) {
    case "paragraph":
      return lines(inline(node, ctx));
    case "heading": {
      const number = headingNumber(node, ctx);
      const marker = node.attrs?.level === 3 ? "### " : "## ";
      return `${marker}${number ? `${escapeMarkdown(number)} ` : ""}${inline(node, ctx).replace(/ {2}\n/g, " ")}`;
    }
    case "bulletList":
      return list(node, ctx, false);
    case "orderedList":
      return list(node, ctx, true);
    case "blockquote":
      return childrenOf(node)
        .map((child) => block(child, ctx))
        .filter(has)
        .map((text) => text.split("\n").map((line) => (line === "" ? ">" : `> ${line}`)).join("\n"))
        .join("\n>\n");
    case "horizontalRule":
      return "---";
    case "figure":
      return figure(node, ctx);
    case "pdfPage":
      return wrapMarkdown(escapeMarkdown(`[${pdfPageParts(node, ctx).notice}]`), "*");
    case "youtube": {
      const src = attrText(node, "src");
      const url = webAddress(src);
      const text = `▶ ${escapeMarkdown(documentLabel(ctx.lang, "video"))}`;
      return url === null ? `${text}: ${escapeMarkdown(src)}` : `[${text}](${markdownTarget(url)})`;
    }
    default:
      return childrenOf(node).map((child) => block(child, ctx)).filter(has).join("\n\n");
  }
}

/** A plain-text block (acknowledgements) as paragraphs, its single line breaks kept. */
const textParagraphs = (text: string) => textBlocks(text).map((ls) => ls.map((l) => guardLineStart(escapeMarkdown(l))).join("  \n"));

function chapterBlocks(chapter: Chapter, ctx: RenderContext): string[] {
  const number = ctx.outline.chapterNumber[chapter.id] ?? "";
  const out = [`# ${number ? `${number}. ` : ""}${escapeMarkdown(chapter.title)}`];
  for (const child of childrenOf(chapter.content)) out.push(block(child, ctx));
  const notes = (ctx.notes.byChapter[chapter.id] ?? []).filter((note) => plainId(note.id) !== null);
  if (notes.length > 0) out.push(notes.map((note) => `[^${note.id}]: ${runsMarkdown(note.text)}`).join("\n"));
  return out;
}

export function thesisMarkdown(ctx: RenderContext): string {
  const { thesis } = ctx;
  const meta = thesis.meta;
  const ack = documentLabel(ctx.lang, "acknowledgements");
  const out: string[] = [`# ${escapeMarkdown(documentTitle(meta))}`];
  if (has(meta.subtitle)) out.push(wrapMarkdown(escapeMarkdown(meta.subtitle.trim()), "*"));
  const year = has(meta.academicYear) ? `A.A. ${meta.academicYear.trim()}` : "";
  out.push(guardLineStart([meta.author, meta.university, year].filter(has).map((s) => escapeMarkdown(s.trim())).join(" · ")));
  if (has(meta.dedication)) {
    const quote = textBlocks(meta.dedication).map((ls) => ls.map((l) => `> ${wrapMarkdown(escapeMarkdown(l), "*")}`).join("\n"));
    out.push(quote.join("\n>\n"));
  }
  if (meta.acknowledgementsPosition === "start" && has(meta.acknowledgements)) out.push(`## ${escapeMarkdown(ack)}`, ...textParagraphs(meta.acknowledgements));
  for (const chapter of thesis.chapters) out.push(...chapterBlocks(chapter, ctx));
  const bibliography = buildBibliography(thesis, ctx.notes);
  if (bibliography.length > 0) {
    out.push(`# ${escapeMarkdown(bibliographyTitle(thesis))}`, bibliography.map((item) => `- ${runsMarkdown(item.runs)}`).join("\n"));
  }
  if (meta.acknowledgementsPosition !== "start" && has(meta.acknowledgements)) out.push(`# ${escapeMarkdown(ack)}`, ...textParagraphs(meta.acknowledgements));
  return out.filter(has).join("\n\n") + "\n";
}

export async function exportMarkdown(input: ExportInput): Promise<string> {
  return thesisMarkdown(exportContext(input, "print"));
}
