// Which reader a chosen file goes to, and how much of it is read at all. The file
// name only ever picks a reader and gives a title: it never becomes a path.
import { msg, t } from "../../base/i18n";
import type { FileFilter } from "../../core/fileBridge";

export type ImportKind = "docx" | "pdf" | "markdown" | "html" | "text";

const KINDS: Record<string, ImportKind> = {
  docx: "docx",
  pdf: "pdf",
  md: "markdown",
  markdown: "markdown",
  html: "html",
  htm: "html",
  txt: "text",
};

export function importFilter(): FileFilter {
  return { name: t("Documenti"), extensions: Object.keys(KINDS) };
}

function extensionOf(fileName: string): string {
  const dot = fileName.lastIndexOf(".");
  return dot > 0 ? fileName.slice(dot + 1).toLowerCase() : "";
}

/** Any other extension is read as plain text. */
export function importKind(fileName: string): ImportKind {
  return KINDS[extensionOf(fileName)] ?? "text";
}

export function isPdfName(fileName: string): boolean {
  return extensionOf(fileName) === "pdf";
}

/** The name without its last extension; the whole name when it has none. */
export function baseNameOf(fileName: string): string {
  const dot = fileName.lastIndexOf(".");
  return (dot > 0 ? fileName.slice(0, dot) : fileName).trim() || fileName;
}

/** A thesis file keeps attached PDFs whole, so a document past this is refused before it is parsed. */
export const MAX_DOCUMENT_BYTES = 80 * 1024 * 1024;
/** Text formats are parsed into one tree in memory; a 300-page text is a few megabytes. */
export const MAX_TEXT_BYTES = 24 * 1024 * 1024;

export const TOO_LARGE = msg("Il file è troppo grande per essere importato");

export function checkSize(kind: ImportKind, bytes: Uint8Array): void {
  const limit = kind === "docx" || kind === "pdf" ? MAX_DOCUMENT_BYTES : MAX_TEXT_BYTES;
  if (bytes.length > limit) throw new Error(TOO_LARGE);
}
