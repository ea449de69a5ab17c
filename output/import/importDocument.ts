// A document from elsewhere as a title and chapters, by the extension of its name.
// The readers of Word and PDF files are loaded only when such a file comes.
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

function decodeText(bytes: Uint8Array): string {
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
