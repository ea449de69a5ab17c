// Small theses for the Word export tests, and reading an exported file back.
import { buildNotesIndex } from "../../citations/styles";
import { bytesToBase64 } from "../../core/bytes";
import type { EditorNode, Thesis, ThesisLayout, ThesisMeta } from "../../core/thesisTypes";
import { buildOutline } from "../../editor/outline";
import { chapter, figure, h, imageRecord, p, text, xref } from "../../editor/testNodes";
import { footnote, link, testThesis } from "../print/printTestKit";
import { encodeGreyPng } from "./pngEncode";
import type { ExportInput } from "../export/fileFormats";
import { renditionLang } from "../print/renderContext";
import { openParts, textPart } from "./docxPackage";

export function exportInput(thesis: Thesis): ExportInput {
  const lang = renditionLang(thesis);
  return { thesis, outline: buildOutline(thesis.chapters, lang), notes: buildNotesIndex(thesis), lang };
}

/** The main XML parts of an exported file. */
export function readParts(bytes: Uint8Array): { document: string; footnotes: string; settings: string; styles: string; numbering: string; all: Map<string, string | Uint8Array> } {
  const parts = openParts(bytes);
  return {
    document: textPart(parts, "word/document.xml"),
    footnotes: textPart(parts, "word/footnotes.xml"),
    settings: textPart(parts, "word/settings.xml"),
    styles: textPart(parts, "word/styles.xml"),
    numbering: textPart(parts, "word/numbering.xml"),
    all: parts,
  };
}

/** The text of a part without its markup, paragraphs on lines of their own. */
export function xmlText(xml: string): string {
  return xml
    .replace(/<\/w:p>/g, "\n")
    .replace(/<w:tab\/>/g, "\t")
    .replace(/<w:instrText[^>]*>[^<]*<\/w:instrText>/g, "")
    .replace(/<[^>]+>/g, "")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, "&");
}

/** A real 40 × 30 PNG as a data address. */
export function pngDataUrl(width = 40, height = 30): string {
  const png = encodeGreyPng(width, height, new Uint8Array(width * height).fill(0x80));
  return `data:image/png;base64,${bytesToBase64(png)}`;
}

const list = (type: string, ...items: EditorNode[][]): EditorNode => ({ type, content: items.map((content) => ({ type: "listItem", content })) });
export const ol = (...items: EditorNode[][]) => list("orderedList", ...items);
export const ul = (...items: EditorNode[][]) => list("bulletList", ...items);

/** Three chapters with sections, notes, a figure, lists, links and cross-references. */
export function sampleThesis(meta: Partial<ThesisMeta> = {}, layout: Partial<ThesisLayout> = {}): Thesis {
  const thesis = testThesis(
    [
      chapter(
        "c1",
        "Introduzione",
        true,
        p(text("Il primo paragrafo dell'introduzione"), footnote("n1", "Nota della introduzione")),
        h(2, "s1", "Domanda di ricerca"),
        p(text("Vedi "), link("il sito", "https://example.org/studio"), text(" e "), xref("s2")),
        figure("f1", "Mappa della città", { imageId: "img1" }),
        ol([p(text("primo punto"))], [p(text("secondo punto")), ul([p(text("sotto"))])]),
        ol([p(text("altro elenco"))]),
      ),
      chapter("c2", "Metodo", true, h(2, "s2", "Raccolta dei dati"), p(text("Interviste svolte"), footnote("n2", "Nota del metodo")), h(3, "s3", "Campione"), p(xref("gone"))),
      chapter("c3", "Conclusioni", false, p(text("Fine del lavoro"), footnote("n3", "Nota finale"))),
    ],
    { university: "Università di Pisa", supervisor: "Prof. Rossi", acknowledgements: "Grazie a tutti", ...meta },
    layout,
  );
  return { ...thesis, images: [imageRecord("img1", "own", { src: pngDataUrl() })] };
}
