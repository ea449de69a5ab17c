// The `.folium` file: the thesis as compact JSON behind a format tag.
import { msg } from "../base/i18n";
import { keepWritable } from "./jsonDepth";
import { isRecord } from "../base/guards";
import type { Chapter, ParsedThesis, Thesis } from "./thesisTypes";

export const THESIS_FORMAT = "folium";
export const NOT_A_THESIS = msg("Il file non è una tesi Folium valida.");

// Saves and autosaves write the whole thesis every few seconds while the writer
// works, yet between two saves typing replaces a few blocks of one chapter and
// everything else stays the same objects. The file is therefore built as a list
// of segments: literal text and pieces (a block of a chapter, an image, an
// attachment, the sources). A piece keeps one key for as long as its object
// lives, so the host can keep pieces it already has and only new ones cross
// to it; the segments of an unchanged chapter are kept per (immutable) object.

/** The file text of one piece is the JSON of `value`; `key` names that text for as long as the object lives. */
export interface FilePiece {
  key: string;
  value: unknown;
}

export type FileSegment = string | FilePiece;

const pieceKeys = new WeakMap<object, string>();
const chapterSegmentsOf = new WeakMap<object, FileSegment[]>();
const smallPieceJson = new WeakMap<object, string>();
const attachmentIdsOf = new WeakMap<object, readonly string[]>();
// Large pieces (images, attachments) are quick to encode again and would double
// the page's memory if their text were kept as well.
const KEPT_PIECE_CHARS = 64 * 1024;

// Keys must not repeat across page loads while the host may still hold pieces
// named by an earlier one.
const session = (() => {
  const bytes = new Uint8Array(8);
  globalThis.crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => b.toString(36).padStart(2, "0")).join("");
})();
let lastPiece = 0;

function pieceOf(value: object): FilePiece {
  let key = pieceKeys.get(value);
  if (key === undefined) {
    lastPiece += 1;
    pieceKeys.set(value, (key = `${session}.${lastPiece.toString(36)}`));
  }
  return { key, value };
}

/**
 * The piece's text: exactly `JSON.stringify(piece.value)`. Small texts are kept for
 * the next whole-file text unless `keep` is false: a caller that reads every piece
 * once would otherwise hold a second copy of the thesis.
 */
export function pieceJson(piece: FilePiece, keep = true): string {
  const { value } = piece;
  if (typeof value !== "object" || value === null) return JSON.stringify(value) ?? "null";
  const kept = smallPieceJson.get(value);
  if (kept !== undefined) return kept;
  const json = JSON.stringify(value);
  if (keep && json.length <= KEPT_PIECE_CHARS) smallPieceJson.set(value, json);
  return json;
}

/** One array member as JSON.stringify writes it: undefined, functions and symbols become null. */
function itemSegment(item: unknown): FileSegment {
  if (typeof item === "object" && item !== null) return pieceOf(item);
  return JSON.stringify(item) ?? "null";
}

/**
 * One by one: a chapter of a few hundred thousand blocks has that many segments,
 * and spread into one push call they would overflow the stack at every save.
 */
function append<T>(out: T[], segments: readonly T[]): void {
  for (const segment of segments) out.push(segment);
}

function listSegments(list: readonly unknown[], item: (value: unknown) => FileSegment | FileSegment[]): FileSegment[] {
  const out: FileSegment[] = ["["];
  list.forEach((value, i) => {
    if (i > 0) out.push(",");
    const made = item(value);
    if (Array.isArray(made)) append(out, made);
    else out.push(made);
  });
  out.push("]");
  return out;
}

/**
 * An object's members in JSON.stringify's order and form; `member` may write a
 * member's value as segments of its own, else it is written as its JSON.
 */
function objectSegments<T = FileSegment>(object: object, member: (key: string, value: unknown) => (T | string)[] | undefined): (T | string)[] {
  const out: (T | string)[] = ["{"];
  let first = true;
  for (const [key, value] of Object.entries(object)) {
    const own = member(key, value);
    const json = own ? undefined : JSON.stringify(value);
    // Left out like JSON.stringify leaves out undefined members.
    if (!own && json === undefined) continue;
    out.push(`${first ? "" : ","}${JSON.stringify(key)}:`);
    first = false;
    if (own) append(out, own);
    else out.push(json!);
  }
  out.push("}");
  return out;
}

function chapterSegments(chapter: unknown): FileSegment[] {
  if (typeof chapter !== "object" || chapter === null) return [JSON.stringify(chapter) ?? "null"];
  let kept = chapterSegmentsOf.get(chapter);
  if (kept) return kept;
  kept = objectSegments(chapter, (key, content) =>
    key === "content" && isRecord(content)
      ? objectSegments(content, (inner, blocks) => (inner === "content" && Array.isArray(blocks) ? listSegments(blocks, itemSegment) : undefined))
      : undefined,
  );
  chapterSegmentsOf.set(chapter, kept);
  return kept;
}

/** Adjacent literal segments as one, so a file is a short list. */
function joined(segments: readonly FileSegment[]): FileSegment[] {
  const out: FileSegment[] = [];
  for (const segment of segments) {
    const last = out[out.length - 1];
    if (typeof segment === "string" && typeof last === "string") out[out.length - 1] = last + segment;
    else out.push(segment);
  }
  return out;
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

/** A chapter's segments: the same array for as long as the chapter object lives. */
export type ChapterSegments = readonly FileSegment[];

/**
 * The file as segments, each chapter's as one group that is kept per chapter
 * object, so what is built from a chapter's segments can be kept beside them.
 * Attachments are whole PDFs; the ones whose pages were all taken out of the
 * text would otherwise weigh on every save for ever.
 */
export function thesisFileLayout(thesis: Thesis): (FileSegment | ChapterSegments)[] {
  const used = referencedAttachmentIds(thesis.chapters);
  const attachments = (thesis.attachments ?? []).filter((a) => used.has(a.id));
  const file = { format: THESIS_FORMAT, ...thesis, attachments };
  file.format = THESIS_FORMAT;
  return objectSegments<FileSegment | ChapterSegments>(file, (key, value) => {
    if (key === "chapters" && Array.isArray(value)) return chapterList(value);
    if ((key === "images" || key === "attachments") && Array.isArray(value)) return listSegments(value, itemSegment);
    // Statistics, sources, transcripts…: written again only when they changed.
    if (typeof value === "object" && value !== null && !(Array.isArray(value) && value.length === 0)) return [pieceOf(value)];
    return undefined;
  });
}

function chapterList(chapters: readonly unknown[]): (FileSegment | ChapterSegments)[] {
  const out: (FileSegment | ChapterSegments)[] = ["["];
  chapters.forEach((chapter, i) => {
    if (i > 0) out.push(",");
    out.push(chapterSegments(chapter));
  });
  out.push("]");
  return out;
}

/** The file as segments whose texts, joined, are `serializeThesis(thesis)`. */
export function thesisFileSegments(thesis: Thesis): FileSegment[] {
  const flat: FileSegment[] = [];
  for (const item of thesisFileLayout(thesis)) {
    if (Array.isArray(item)) append(flat, item as ChapterSegments);
    else flat.push(item as FileSegment);
  }
  return joined(flat);
}

export function serializeThesis(thesis: Thesis): string {
  return thesisFileSegments(thesis)
    .map((segment) => (typeof segment === "string" ? segment : pieceJson(segment)))
    .join("");
}

/**
 * A thesis file's JSON, plain or sealed: read once, since a long thesis takes a
 * noticeable part of its opening to read. Text that is no JSON fails with the
 * JSON reader's own message.
 */
export function readThesisJson(text: string): unknown {
  // Editors on some systems save UTF-8 with a byte-order mark, which JSON refuses.
  return JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
}

export function parseThesis(text: string): ParsedThesis {
  return thesisFromJson(readThesisJson(text));
}

/**
 * Checks only what makes the file's JSON a thesis at all; completing it is left
 * to `normalizeThesis` when it is loaded.
 */
export function thesisFromJson(data: unknown): ParsedThesis {
  if (!isRecord(data) || data.format !== THESIS_FORMAT || !Array.isArray(data.chapters)) throw new Error(NOT_A_THESIS);
  keepWritable(data);
  const { format: _format, ...thesis } = data;
  return thesis as ParsedThesis;
}
