// The review log as a PDF the student can hand in with the thesis: plain A4
// pages in the standard fonts, so it needs no font files and opens anywhere.
// Those fonts hold only Western European letters, so the page is written in
// Italian whatever the interface language.
import { PDFDocument, rgb, StandardFonts, type PDFFont, type PDFPage } from "pdf-lib";
import type { Thesis } from "../core/thesisTypes";
import { logKindText } from "./reviewState";

const PAGE: [number, number] = [595.28, 841.89];
const MARGIN = 50;
const LINE = 15;
const WIDTH = 495.28;

export interface LogPdfOptions {
  now: number;
  /** Local date and time of a moment. */
  formatTime: (at: number) => string;
}

/** The standard fonts know only their own character set: anything else prints as "?" rather than failing the export. */
function encodable(font: PDFFont, text: string): string {
  const known = new Set(font.getCharacterSet());
  return Array.from(text.replace(/[\r\n\t]+/g, " "), (ch) => (known.has(ch.codePointAt(0)!) ? ch : "?")).join("");
}

interface Style {
  font: PDFFont;
  size: number;
  color: ReturnType<typeof rgb>;
}

class Writer {
  private page: PDFPage;
  private y: number;

  constructor(private readonly doc: PDFDocument) {
    this.page = doc.addPage(PAGE);
    this.y = PAGE[1] - MARGIN;
  }

  space(points: number): void {
    this.y -= points;
  }

  /** Fills lines word by word, keeping the spaces between words; a word wider than a line is cut where it must be. */
  text(text: string, style: Style): void {
    const fits = (line: string) => style.font.widthOfTextAtSize(line.trimEnd(), style.size) <= WIDTH;
    let line = "";
    for (const token of encodable(style.font, text).match(/\S+\s*/g) ?? []) {
      if (fits(line + token)) {
        line += token;
        continue;
      }
      if (line) this.line(line, style);
      let rest = token;
      while (!fits(rest)) {
        let cut = rest.length - 1;
        while (cut > 1 && !fits(rest.slice(0, cut))) cut--;
        this.line(rest.slice(0, cut), style);
        rest = rest.slice(cut);
      }
      line = rest;
    }
    this.line(line, style);
  }

  private line(text: string, style: Style): void {
    if (this.y < MARGIN) {
      this.page = this.doc.addPage(PAGE);
      this.y = PAGE[1] - MARGIN;
    }
    this.page.drawText(text.trimEnd(), { x: MARGIN, y: this.y, size: style.size, font: style.font, color: style.color });
    this.y -= LINE;
  }
}

export async function exportReviewLogPdf(thesis: Thesis, options: LogPdfOptions): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  doc.setTitle("Registro della revisione");
  doc.setProducer("Folium");
  doc.setCreationDate(new Date(options.now));
  doc.setModificationDate(new Date(options.now));
  const regular = await doc.embedFont(StandardFonts.Helvetica);
  const bold = await doc.embedFont(StandardFonts.HelveticaBold);
  const grey = (level: number) => rgb(level, level, level);
  const w = new Writer(doc);
  w.text("Registro della revisione", { font: bold, size: 16, color: grey(0) });
  const title = thesis.meta.title || "Tesi";
  w.text(thesis.meta.author ? `${title} — ${thesis.meta.author}` : title, { font: regular, size: 11, color: grey(0.3) });
  w.text(`Generato il ${options.formatTime(options.now)}`, { font: regular, size: 9, color: grey(0.5) });
  w.space(6);
  const log = thesis.reviewLog ?? [];
  if (log.length === 0) w.text("Nessun evento registrato.", { font: regular, size: 10, color: grey(0.5) });
  const entryStyle = { font: regular, size: 10, color: rgb(0.1, 0.12, 0.16) };
  for (const entry of log) {
    const head = `${options.formatTime(entry.at)}  ·  ${logKindText(entry.kind)}`;
    w.text(entry.detail ? `${head}:  ${entry.detail}` : head, entryStyle);
  }
  w.space(10);
  w.text("Documento generato da Folium. Il registro è una traccia non modificabile delle attività di revisione.", { font: regular, size: 8, color: grey(0.5) });
  return doc.save();
}
