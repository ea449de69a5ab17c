// The `.folium` file: the thesis as compact JSON behind a format tag.
import { msg } from "../shell/i18n";
import { cutTooDeep } from "./jsonDepth";
import { isRecord } from "./thesisNormalize";
import type { Chapter, ParsedThesis, Thesis } from "./thesisTypes";

export const THESIS_FORMAT = "folium";
export const NOT_A_THESIS = msg("Il file non è una tesi Folium valida.");

// Saves and autosaves write the whole thesis every few seconds while the writer
// works, yet between two saves typing replaces one chapter and its images stay
// the same objects. Chapters, images and the ids found in a chapter's text are
// kept per (immutable) object, so a save redoes only the parts that changed.
const partJson = new WeakMap<object, string>();
const attachmentIdsOf = new WeakMap<object, readonly string[]>();

/** The same text as `JSON.stringify(list)`, for a list of plain objects that are never changed in place. */
function listJson(list: readonly unknown[]): string {
  const items = list.map((item) => {
    if (typeof item !== "object" || item === null) return JSON.stringify(item) ?? "null";
    let json = partJson.get(item);
    if (json === undefined) partJson.set(item, (json = JSON.stringify(item)));
    return json;
  });
  return `[${items.join(",")}]`;
}

/** Attachments placed in the text by `pdfPage` nodes. Iterative: a document's depth is no reason to fail a save. */
export function referencedAttachmentIds(chapters: readonly Chapter[]): Set<string> {
  const ids = new Set<string>();
  for (const chapter of chapters) {
    const content: unknown = chapter.content;
    if (!isRecord(content)) continue;
    let found = attachmentIdsOf.get(content);
    if (!found) attachmentIdsOf.set(content, (found = attachmentIdsIn(content)));
    for (const id of found) ids.add(id);
  }
  return ids;
}

function attachmentIdsIn(content: unknown): string[] {
  const ids: string[] = [];
  const stack: unknown[] = [content];
  while (stack.length > 0) {
    const node = stack.pop();
    if (!isRecord(node)) continue;
    if (node.type === "pdfPage") {
      const id = isRecord(node.attrs) ? node.attrs.attachmentId : undefined;
      if (typeof id === "string") ids.push(id);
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
  // Written member by member, in JSON.stringify's order, so the text is the same as its.
  const members: string[] = [];
  for (const [key, value] of Object.entries(file)) {
    const json = (key === "chapters" || key === "images") && Array.isArray(value) ? listJson(value) : JSON.stringify(value);
    // Left out like JSON.stringify leaves out undefined members.
    if (json !== undefined) members.push(`${JSON.stringify(key)}:${json}`);
  }
  return `{${members.join(",")}}`;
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
  cutTooDeep(data);
  const { format: _format, ...thesis } = data;
  return thesis as ParsedThesis;
}
