// What "Importa" does in the PDF dialog: the chosen pages either become locked page
// images of an attachment that keeps the original file and its hash, or their text
// becomes editable paragraphs and headings; either goes at the cursor or into a
// new chapter after the current one.
import type { Editor } from "@tiptap/core";
import { msg, t } from "../../base/i18n";
import { bytesToBase64 } from "../../core/bytes";
import type { ThesisStore } from "../../core/thesisStore";
import type { AttachedPageImage, EditorNode } from "../../core/thesisTypes";
import { FROZEN } from "./importFile";
import type { PageSize, PdfFile } from "./pdfReader";
import { blocksToNodes, pdfStructuredText } from "./pdfText";

export type PdfMode = "locked" | "editable";
export type PdfPlace = "cursor" | "chapter";

export interface PageRange {
  first: number;
  last: number;
}

export interface PdfChoice {
  mode: PdfMode;
  place: PdfPlace;
  range: PageRange;
}

export interface PdfImportFile {
  name: string;
  bytes: Uint8Array;
}

export interface PdfImportTarget {
  store: ThesisStore;
  /** The chapter editor, when one is showing. */
  editor(): Editor | null;
  /** Hands the editor's pending text to the store. */
  flush(): void;
}

export const NO_TEXT_IN_RANGE = msg("In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.");

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, Math.round(Number.isFinite(value) ? value : low)));

export function pdfRange(all: boolean, from: number, to: number, pages: number): PageRange {
  if (all) return { first: 1, last: pages };
  const first = clamp(from, 1, pages);
  return { first, last: clamp(to, first, pages) };
}

/** Sharp enough to print (170 dpi), never beyond 2200 pixels a side. */
export function pageImageScale({ width, height }: PageSize): number {
  return Math.min(170 / 72, 2200 / Math.max(width, height, 1));
}

export const PAGE_JPEG_QUALITY = 0.86;

export async function sha256Hex(bytes: Uint8Array): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes as BufferSource));
  return [...digest].map((b) => b.toString(16).padStart(2, "0")).join("");
}

export const chapterTitleOf = (fileName: string) => fileName.replace(/\.pdf$/i, "").trim() || fileName;

async function lockedPages(target: PdfImportTarget, file: PdfImportFile, pdf: PdfFile, { first, last }: PageRange, progress: (text: string) => void) {
  const pageImages: (AttachedPageImage | null)[] = Array.from({ length: pdf.pages }, () => null);
  const total = last - first + 1;
  for (let n = first; n <= last; n++) {
    progress(t("Preparo le pagine: {i} di {n}", { i: n - first + 1, n: total }));
    const image = await pdf.renderPage(n, pageImageScale(await pdf.pageSize(n)), PAGE_JPEG_QUALITY);
    pageImages[n - 1] = { src: image.src, w: image.w, h: image.h };
  }
  progress(t("Allego il documento originale…"));
  const attachment = target.store.getState().addAttachment({
    name: file.name,
    pages: pdf.pages,
    sha256: await sha256Hex(file.bytes),
    pageImages,
    pdf: bytesToBase64(file.bytes),
  });
  if (!attachment) throw new Error(FROZEN);
  const pages = Array.from({ length: total }, (_, i) => first + i);
  return { attachmentId: attachment.id, pages, nodes: pages.map((page): EditorNode => ({ type: "pdfPage", attrs: { attachmentId: attachment.id, page } })) };
}

/** The cursor is usable only in the primary language's text, and only while it can be edited. */
function editorAtCursor(target: PdfImportTarget): Editor | null {
  const editor = target.editor();
  return editor && editor.isEditable && target.store.getState().viewLang === null ? editor : null;
}

/** Runs the import; the toast's text when done. */
export async function runPdfImport(
  target: PdfImportTarget,
  file: PdfImportFile,
  pdf: PdfFile,
  choice: PdfChoice,
  progress: (text: string) => void,
): Promise<string> {
  target.flush();
  if (target.store.getState().project?.frozen) throw new Error(FROZEN);
  const { first, last } = choice.range;
  let nodes: EditorNode[];
  let locked: Awaited<ReturnType<typeof lockedPages>> | null = null;
  if (choice.mode === "editable") {
    progress(t("Leggo il testo…"));
    const text = await pdfStructuredText(pdf, first, last, (i, n) => progress(t("Leggo il testo: pagina {i} di {n}", { i, n })));
    if (text.blocks.length === 0) throw new Error(NO_TEXT_IN_RANGE);
    nodes = blocksToNodes(text.blocks);
  } else {
    locked = await lockedPages(target, file, pdf, choice.range, progress);
    nodes = locked.nodes;
  }
  const editor = choice.place === "cursor" ? editorAtCursor(target) : null;
  if (editor) {
    if (locked) editor.chain().focus().insertPdfPages(locked.attachmentId, locked.pages).run();
    else editor.chain().focus().insertContent(nodes).run();
    target.flush();
  } else {
    const state = target.store.getState();
    state.addChapter(state.currentChapterId, { id: "", title: chapterTitleOf(file.name), numbered: !locked, content: { type: "doc", content: nodes } });
  }
  if (!locked) return t("Testo di «{file}» integrato nella tesi: ora puoi modificarlo", { file: file.name });
  const count = last - first + 1;
  return count === 1
    ? t("1 pagina di «{file}» allegata, non modificabile", { file: file.name })
    : t("{n} pagine di «{file}» allegate, non modificabili", { n: count, file: file.name });
}
