// The packed document opened again as its parts, so that settings the writer
// has no option for, and field results worked out after writing, go into the
// XML before the file is zipped for good.
import { strFromU8, strToU8, unzipSync, zipSync, type Zippable } from "fflate";

export type DocxParts = Map<string, string | Uint8Array>;

const TEXT_PART = /\.(xml|rels)$/;

export function openParts(bytes: Uint8Array): DocxParts {
  const parts: DocxParts = new Map();
  for (const [path, data] of Object.entries(unzipSync(bytes))) parts.set(path, TEXT_PART.test(path) ? strFromU8(data) : data);
  return parts;
}

export function packParts(parts: DocxParts): Uint8Array {
  const files: Zippable = {};
  // The content types first, where every reader of the format looks for them.
  const order = [...parts.keys()].sort((a, b) => (a === "[Content_Types].xml" ? -1 : b === "[Content_Types].xml" ? 1 : 0));
  for (const path of order) {
    const data = parts.get(path)!;
    // Pictures are compressed already: storing them saves seconds on a thesis full of photographs.
    files[path] = typeof data === "string" ? strToU8(data) : path.startsWith("word/media/") ? [data, { level: 0 }] : data;
  }
  return zipSync(files, { level: 6 });
}

export function textPart(parts: DocxParts, path: string): string {
  const data = parts.get(path);
  if (typeof data !== "string") throw new Error(`docx: part ${path} missing`);
  return data;
}

/** Facing pages: Word swaps the inner and outer margins on left-hand pages. */
export function setMirrorMargins(parts: DocxParts): void {
  const settings = textPart(parts, "word/settings.xml");
  if (settings.includes("<w:mirrorMargins")) return;
  // The schema orders the settings: mirrorMargins stands before the default tab stop.
  const at = settings.indexOf("<w:defaultTabStop");
  const where = at >= 0 ? at : settings.indexOf("</w:settings>");
  parts.set("word/settings.xml", settings.slice(0, where) + "<w:mirrorMargins/>" + settings.slice(where));
}

/** Widow and orphan control for every paragraph, as in print (the writer has no option for the defaults). */
export function setWidowControl(parts: DocxParts): void {
  const styles = textPart(parts, "word/styles.xml");
  const open = "<w:pPrDefault><w:pPr>";
  if (!styles.includes(open) || styles.includes("<w:pPrDefault><w:pPr><w:widowControl")) return;
  // The first of the default paragraph properties the writer emits comes after it in the schema's order.
  parts.set("word/styles.xml", styles.replace(open, `${open}<w:widowControl/>`));
}

/** The contents' page numbers at the right edge of the text: the writer sets them for a page with other margins. */
export function setContentsTabs(parts: DocxParts, textWidth: number): void {
  const document = textPart(parts, "word/document.xml");
  const fixed = document.replace(
    /(<w:pStyle w:val="TOC\d"\/>)<w:tabs>(?:(?!<\/w:tabs>).)*<\/w:tabs>/g,
    `$1<w:tabs><w:tab w:val="right" w:pos="${textWidth}" w:leader="dot"/></w:tabs>`,
  );
  parts.set("word/document.xml", fixed);
}
