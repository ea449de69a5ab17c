// Structured text of a range of PDF pages, read page by page so a dialog can say
// how far it got, and its blocks as an editor document.
import type { EditorDoc, EditorNode } from "../../core/thesisTypes";
import type { PdfPageText } from "./pdfLines";
import type { PdfFile } from "./pdfReader";
import { structurePages, type PdfBlock, type StructuredText } from "./pdfStructure";

export async function pdfStructuredText(
  pdf: Pick<PdfFile, "pageText">,
  first: number,
  last: number,
  progress: (done: number, total: number) => void = () => {},
): Promise<StructuredText> {
  const pages: PdfPageText[] = [];
  const total = last - first + 1;
  for (let n = first; n <= last; n++) {
    pages.push(await pdf.pageText(n));
    progress(n - first + 1, total);
  }
  return structurePages(pages);
}

function blockNode(block: PdfBlock): EditorNode {
  const content = [{ type: "text", text: block.text }];
  return block.kind === "heading" ? { type: "heading", attrs: { level: block.level }, content } : { type: "paragraph", content };
}

export function blocksToNodes(blocks: readonly PdfBlock[]): EditorNode[] {
  return blocks.map(blockNode);
}

export function blocksToDoc(blocks: readonly PdfBlock[]): EditorDoc {
  return { type: "doc", content: blocks.length > 0 ? blocksToNodes(blocks) : [{ type: "paragraph" }] };
}
