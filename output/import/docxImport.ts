// Word documents through the published converter. Paragraphs in the Word title
// style become the document's title; footnotes become the thesis's own notes
// instead of a numbered list at the end of the last chapter.
import { unzipSync } from "fflate";
import { msg } from "../../base/i18n";
import { parseHtml, splitDocument, type SplitResult } from "./splitHtml";

const STYLE_MAP = ["p[style-name='Title'] => h1.doc-title:fresh", "p[style-name='Titolo'] => h1.doc-title:fresh"];

export const NOT_WORD = msg("Il file non è un documento Word leggibile");

/** What the parts of a package may add up to once unpacked: beyond this it is a bomb, not a thesis. */
const MAX_UNPACKED_BYTES = 400 * 1024 * 1024;
const MAX_CORE_BYTES = 1024 * 1024;

/** Reads the declared sizes only; nothing is inflated. */
export function checkPackage(bytes: Uint8Array): void {
  let total = 0;
  try {
    unzipSync(bytes, {
      filter(file) {
        total += file.originalSize;
        return false;
      },
    });
  } catch {
    throw new Error(NOT_WORD);
  }
  if (total > MAX_UNPACKED_BYTES) throw new Error(NOT_WORD);
}

/** The title in the document's properties; empty when missing or unreadable. */
export function docxCoreTitle(bytes: Uint8Array): string {
  try {
    const files = unzipSync(bytes, { filter: (f) => f.name === "docProps/core.xml" && f.originalSize <= MAX_CORE_BYTES });
    const xml = files["docProps/core.xml"];
    if (!xml) return "";
    const doc = new DOMParser().parseFromString(new TextDecoder().decode(xml), "application/xml");
    const title = doc.getElementsByTagNameNS("http://purl.org/dc/elements/1.1/", "title")[0];
    return title?.textContent?.trim() ?? "";
  } catch {
    return "";
  }
}

export async function docxToHtml(bytes: Uint8Array): Promise<string> {
  const { default: mammoth } = await import("mammoth");
  const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
  // The converter's browser build reads `arrayBuffer`, its Node build `buffer`.
  const input = { arrayBuffer: buffer, buffer } as unknown as Parameters<typeof mammoth.convertToHtml>[0];
  try {
    return (await mammoth.convertToHtml(input, { styleMap: STYLE_MAP })).value;
  } catch {
    throw new Error(NOT_WORD);
  }
}

const NOTE_REFERENCE = 'sup > a[id^="footnote-ref-"], sup > a[id^="endnote-ref-"]';

/** Each note reference becomes a footnote carrying the note's text; the list of notes goes. */
function notesInPlace(doc: Document): void {
  const lists = new Set<Element>();
  for (const reference of doc.querySelectorAll(NOTE_REFERENCE)) {
    const target = reference.getAttribute("href")?.slice(1) ?? "";
    const item = target ? doc.getElementById(target) : null;
    if (!item || item.tagName !== "LI") continue;
    const body = item.cloneNode(true) as Element;
    for (const back of body.querySelectorAll('a[href^="#footnote-ref-"], a[href^="#endnote-ref-"]')) back.remove();
    const note = doc.createElement("sup");
    note.setAttribute("data-footnote", "");
    note.setAttribute("data-text", (body.textContent ?? "").replace(/\s+/g, " ").trim());
    reference.parentElement!.replaceWith(note);
    if (item.parentElement) lists.add(item.parentElement);
    item.remove();
  }
  for (const list of lists) if (list.children.length === 0) list.remove();
}

export async function docxSplit(bytes: Uint8Array, baseName: string): Promise<SplitResult> {
  checkPackage(bytes);
  const coreTitle = docxCoreTitle(bytes);
  const doc = parseHtml(await docxToHtml(bytes));
  const titleParagraph = doc.querySelector("h1.doc-title");
  if (titleParagraph) {
    doc.title = titleParagraph.textContent ?? "";
    titleParagraph.remove();
  }
  notesInPlace(doc);
  return splitDocument(doc, baseName, coreTitle);
}
