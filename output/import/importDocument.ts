// A document from elsewhere as a title and chapters, by the extension of its name.
// The readers of Word and PDF files are loaded only when such a file comes.
import { msg } from "../../base/i18n";
import type { Chapter } from "../../core/thesisTypes";
import { chapterFromSplit } from "./chapterDocs";
import type { ImageLibrary } from "./figuresToLibrary";
import { baseNameOf, checkSize, importKind } from "./importFormats";
import { markdownToHtml } from "./markdownHtml";
import { plainTextToHtml } from "./plainTextHtml";
import { splitHtml, type SplitResult } from "./splitHtml";

export interface ImportResult {
  title: string;
  chapters: Chapter[];
}

export interface ImportContext {
  newId: () => string;
  /** Where embedded images go; without it they stay in their figures. */
  images: ImageLibrary | null;
}

export const NOT_TEXT = msg("Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo");

/** Text files hold no NUL bytes; binary ones (old Word files, spreadsheets, images) soon do. */
function looksBinary(bytes: Uint8Array): boolean {
  return bytes.subarray(0, 8192).includes(0);
}

function decodeText(bytes: Uint8Array): string {
  // Notepad's "Unicode" files: UTF-16 with its byte-order mark, NUL bytes and all.
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return new TextDecoder("utf-16le").decode(bytes);
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return new TextDecoder("utf-16be").decode(bytes);
  if (looksBinary(bytes)) throw new Error(NOT_TEXT);
  // Lenient: a stray byte becomes a replacement mark rather than losing the whole text.
  return new TextDecoder("utf-8").decode(bytes);
}

async function split(fileName: string, bytes: Uint8Array): Promise<SplitResult> {
  const base = baseNameOf(fileName);
  switch (importKind(fileName)) {
    case "docx": {
      const { docxSplit } = await import("./docxImport");
      return docxSplit(bytes, base);
    }
    case "markdown":
      return splitHtml(await markdownToHtml(decodeText(bytes)), base);
    case "html":
      return splitHtml(decodeText(bytes), base);
    default:
      return splitHtml(plainTextToHtml(decodeText(bytes)), base);
  }
}

export async function importDocument(fileName: string, bytes: Uint8Array, context: ImportContext): Promise<ImportResult> {
  const kind = importKind(fileName);
  checkSize(kind, bytes);
  if (kind === "pdf") {
    const { pdfAsThesis } = await import("./pdfThesis");
    return pdfAsThesis(bytes, baseNameOf(fileName), context.newId);
  }
  const result = await split(fileName, bytes);
  const chapters: Chapter[] = [];
  for (const chapter of result.chapters) {
    chapters.push(await chapterFromSplit(chapter, context.newId, context.images));
  }
  return { title: result.title, chapters };
}
