// Writing an estimate into the document before it is zipped: the page numbers
// of the contents entries and the results of the number-of-pages fields. Word
// still updates every field on opening; until then the reader sees these.
import type { DocxParts } from "../docxPackage";
import type { Estimate } from "./estimatePageNumbers";

const TOC_ENTRY = /(<w:hyperlink w:history="1" w:anchor="(_Toc\d+)">)(.*?)(<\/w:hyperlink>)/gs;
const EMPTY_PAGE = /<w:tab\/><w:t xml:space="default"><\/w:t>(?!.*<w:tab\/>)/s;
const NUMPAGES = /(<w:instrText xml:space="preserve">\s*NUMPAGES\s*<\/w:instrText><\/w:r><w:r>(<w:rPr>(?:(?!<\/w:rPr>).)*<\/w:rPr>)?<w:fldChar w:fldCharType="separate"\/><\/w:r>)(?=<w:r>(?:<w:rPr>(?:(?!<\/w:rPr>).)*<\/w:rPr>)?<w:fldChar w:fldCharType="end"\/>)/gs;

export function fillContents(documentXml: string, bookmarks: ReadonlyMap<string, number>): string {
  return documentXml.replace(TOC_ENTRY, (whole, open: string, anchor: string, inner: string, close: string) => {
    const page = bookmarks.get(anchor);
    if (page === undefined) return whole;
    return open + inner.replace(EMPTY_PAGE, `<w:tab/><w:t xml:space="default">${page}</w:t>`) + close;
  });
}

export function fillPageCount(xml: string, pageCount: number): string {
  return xml.replace(NUMPAGES, (whole, _run: string, rPr: string | undefined) => `${whole}<w:r>${rPr ?? ""}<w:t>${pageCount}</w:t></w:r>`);
}

/** All changes are worked out before any part is replaced, so a failure leaves the document as it was. */
export function applyEstimate(parts: DocxParts, estimate: Estimate): void {
  const changed = new Map<string, string>();
  const documentXml = parts.get("word/document.xml");
  if (typeof documentXml === "string" && estimate.bookmarks.size > 0) changed.set("word/document.xml", fillContents(documentXml, estimate.bookmarks));
  if (estimate.pageCount !== undefined) {
    for (const [path, data] of parts) {
      if (typeof data !== "string" || !/^word\/(header|footer)\d*\.xml$|^word\/document\.xml$/.test(path)) continue;
      const xml = changed.get(path) ?? data;
      if (xml.includes("NUMPAGES")) changed.set(path, fillPageCount(xml, estimate.pageCount));
    }
  }
  for (const [path, xml] of changed) parts.set(path, xml);
}
