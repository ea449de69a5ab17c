// Tiny Word documents written by hand for the estimator tests: Courier New at
// 12 pt (7.2 pt a character) on exact 12-pt lines, ten lines to a page, fifty
// characters to a line, so every expected page can be counted on fingers.
import type { DocxParts } from "../docxPackage";

export const LINES_PER_PAGE = 10;

const escape = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");

export interface ParaOptions {
  bookmark?: string;
  keepNext?: boolean;
  widow?: boolean;
  pageBreakBefore?: boolean;
  note?: string;
  font?: string;
  /** Lines of exactly 50 characters each. */
  lines?: number;
  sectPr?: string;
  style?: string;
  /** Replaces the exact 12-pt spacing without space before or after. */
  spacing?: string;
}

export function para(text: string, o: ParaOptions = {}): string {
  const body = o.lines ? Array.from({ length: o.lines }, () => `${"x".repeat(49)} `).join("") : text;
  const props =
    (o.style ? `<w:pStyle w:val="${o.style}"/>` : "") +
    (o.keepNext ? "<w:keepNext/>" : "") +
    (o.pageBreakBefore ? "<w:pageBreakBefore/>" : "") +
    (o.widow ? "<w:widowControl/>" : "") +
    (o.spacing ?? '<w:spacing w:before="0" w:after="0" w:line="240" w:lineRule="exact"/>') +
    (o.sectPr ?? "");
  const font = o.font ? `<w:rPr><w:rFonts w:ascii="${o.font}" w:hAnsi="${o.font}"/></w:rPr>` : "";
  const mark = o.bookmark ? `<w:bookmarkStart w:id="0" w:name="${o.bookmark}"/>` : "";
  const note = o.note ? `<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="${o.note}"/></w:r>` : "";
  return `<w:p><w:pPr>${props}</w:pPr>${mark}<w:r>${font}<w:t xml:space="preserve">${escape(body)}</w:t></w:r>${note}</w:p>`;
}

/** Page 360 pt wide and 264 pt tall with 72-pt side and 12-pt top and bottom margins: 10 lines of 12 pt. */
export const SECTION = '<w:sectPr><w:pgSz w:w="10080" w:h="2880"/><w:pgMar w:top="240" w:bottom="240" w:left="1440" w:right="1440" w:header="0" w:footer="0"/></w:sectPr>';

const STYLES =
  '<w:styles><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Courier New" w:hAnsi="Courier New"/><w:sz w:val="24"/></w:rPr></w:rPrDefault>' +
  '<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="exact"/></w:pPr></w:pPrDefault></w:docDefaults></w:styles>';

/**
 * `footnotes`: each note's number of lines, or its paragraphs.
 * `headerLines`: a default header of that many lines, 0 pt from the page's top edge.
 */
export function docParts(body: string[], footnotes: Record<string, number | string> = {}, headerLines = 0): DocxParts {
  const notes = Object.entries(footnotes)
    .map(([id, lines]) => `<w:footnote w:id="${id}">${typeof lines === "string" ? lines : para("", { lines })}</w:footnote>`)
    .join("");
  const section = headerLines > 0 ? SECTION.replace("<w:sectPr>", '<w:sectPr><w:headerReference w:type="default" r:id="rIdH"/>') : SECTION;
  const header = Array.from({ length: headerLines }, () => para("intestazione")).join("");
  return new Map<string, string | Uint8Array>([
    ["word/document.xml", `<w:document><w:body>${body.join("")}${section}</w:body></w:document>`],
    ["word/_rels/document.xml.rels", '<Relationships><Relationship Id="rIdH" Type="header" Target="header1.xml"/></Relationships>'],
    ["word/header1.xml", `<w:hdr>${header}</w:hdr>`],
    ["word/styles.xml", STYLES],
    ["word/footnotes.xml", `<w:footnotes><w:footnote w:type="separator" w:id="-1">${para("")}</w:footnote>${notes}</w:footnotes>`],
  ]);
}

export const lines = (n: number, prefix = "riga"): string[] => Array.from({ length: n }, (_, i) => para(`${prefix} ${i + 1}`));
