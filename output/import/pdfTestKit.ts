// PDFs for the import tests, written with pdf-lib: every line placed by hand, so
// a test shows exactly the layout whose reading it checks.
import { PDFDocument, StandardFonts, rgb } from "pdf-lib";
import type { PdfFile } from "./pdfReader";

export interface PdfTextLine {
  text: string;
  /** From the top of the page, in points (the baseline). */
  y: number;
  x?: number;
  size?: number;
}

export const A4 = { width: 595, height: 842 } as const;

export async function pdfWithPages(pages: readonly (readonly PdfTextLine[])[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const lines of pages) {
    const page = doc.addPage([A4.width, A4.height]);
    for (const line of lines) {
      page.drawText(line.text, { x: line.x ?? 72, y: A4.height - line.y, size: line.size ?? 11, font });
    }
    if (lines.length === 0) page.drawRectangle({ x: 100, y: 100, width: 300, height: 400, color: rgb(0.5, 0.5, 0.5) });
  }
  return doc.save({ useObjectStreams: false });
}

/** Body lines one pitch apart from `top`. */
export function bodyLines(texts: readonly string[], top = 120, pitch = 14, size = 11): PdfTextLine[] {
  return texts.map((text, i) => ({ text, y: top + i * pitch, size }));
}

/** A page of a printed thesis: its running title at the top, its number at the bottom. */
export function printedPage(n: number, body: readonly PdfTextLine[]): PdfTextLine[] {
  return [{ text: "Mobilità dolce nelle città", y: 40, size: 9 }, ...body, { text: String(n), y: 800, x: 290, size: 9 }];
}

/** A reader stand-in: pages with the given lines of text (none for a scan), drawn as named images. */
export function fakePdf(texts: readonly (readonly string[])[]): PdfFile & { rendered: Array<[number, number]> } {
  const rendered: Array<[number, number]> = [];
  return {
    pages: texts.length,
    rendered,
    pageSize: async () => ({ width: A4.width, height: A4.height }),
    async pageText(n) {
      const items = (texts[n - 1] ?? []).map((str, i) => ({ str, transform: [11, 0, 0, 11, 72, A4.height - 100 - i * 14], width: str.length * 5 }));
      return { page: n, width: A4.width, height: A4.height, items };
    },
    async renderPage(n, scale) {
      rendered.push([n, scale]);
      return { src: `data:image/jpeg;base64,cGFnZQ${n}`, w: Math.floor(A4.width * scale), h: Math.floor(A4.height * scale) };
    },
    close: async () => {},
  };
}

/**
 * A page of Chinese text in a font that is not embedded, as Chinese office
 * software writes it: its codes reach Unicode only through the reader's
 * character maps.
 */
export function chinesePdf(lines: readonly string[]): Uint8Array {
  const hex = (text: string) => [...text].map((ch) => ch.codePointAt(0)!.toString(16).padStart(4, "0")).join("");
  const content = lines.map((line, i) => `BT /F1 14 Tf 72 ${760 - i * 24} Td <${hex(line)}> Tj ET`).join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
    "<< /Type /Font /Subtype /Type0 /BaseFont /STSong-Light /Encoding /UniGB-UCS2-H /DescendantFonts [6 0 R] >>",
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /STSong-Light /CIDSystemInfo << /Registry (Adobe) /Ordering (GB1) /Supplement 4 >> /FontDescriptor 7 0 R >>",
    "<< /Type /FontDescriptor /FontName /STSong-Light /Flags 6 /FontBBox [0 -200 1000 900] /ItalicAngle 0 /Ascent 880 /Descent -120 /CapHeight 880 /StemV 93 >>",
  ];
  let pdf = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((body, i) => {
    offsets.push(pdf.length);
    pdf += `${i + 1} 0 obj\n${body}\nendobj\n`;
  });
  const xref = pdf.length;
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((o) => `${String(o).padStart(10, "0")} 00000 n \n`).join("")}`;
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return new TextEncoder().encode(pdf);
}
