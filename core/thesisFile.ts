// The `.folium` file: the thesis as compact JSON behind a format tag.
import { msg } from "../shell/i18n";
import { isRecord } from "./thesisNormalize";
import type { Chapter, ParsedThesis, Thesis } from "./thesisTypes";

export const THESIS_FORMAT = "folium";
export const NOT_A_THESIS = msg("Il file non è una tesi Folium valida.");

/** Attachments placed in the text by `pdfPage` nodes. Iterative: a document's depth is no reason to fail a save. */
export function referencedAttachmentIds(chapters: readonly Chapter[]): Set<string> {
  const ids = new Set<string>();
  const stack: unknown[] = chapters.map((c) => c.content);
  while (stack.length > 0) {
    const node = stack.pop();
    if (!isRecord(node)) continue;
    if (node.type === "pdfPage") {
      const id = isRecord(node.attrs) ? node.attrs.attachmentId : undefined;
      if (typeof id === "string") ids.add(id);
    }
    const content = node.content;
    if (Array.isArray(content)) for (const child of content) stack.push(child);
  }
  return ids;
}

/**
 * Attachments are whole PDFs; the ones whose pages were all taken out of the
 * text would otherwise weigh on every save for ever.
 */
export function serializeThesis(thesis: Thesis): string {
  const used = referencedAttachmentIds(thesis.chapters);
  const attachments = (thesis.attachments ?? []).filter((a) => used.has(a.id));
  const file = { format: THESIS_FORMAT, ...thesis, attachments };
  file.format = THESIS_FORMAT;
  return JSON.stringify(file);
}

/**
 * Checks only what makes the text a thesis at all; completing it is left to
 * `normalizeThesis` when it is loaded. Text that is no JSON fails with the JSON
 * reader's own message.
 */
export function parseThesis(text: string): ParsedThesis {
  // Editors on some systems save UTF-8 with a byte-order mark, which JSON refuses.
  const data: unknown = JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
  if (!isRecord(data) || data.format !== THESIS_FORMAT || !Array.isArray(data.chapters)) throw new Error(NOT_A_THESIS);
  const { format: _format, ...thesis } = data;
  return thesis as ParsedThesis;
}
