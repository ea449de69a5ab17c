// @vitest-environment jsdom
// Figures for importing a 300-page thesis (about 90,000 words, 30 chapters) from
// Markdown, Word and PDF, as the welcome screen does: read, cut into chapters,
// parsed into the editor's schema; and for attaching PDF pages as locked images
// (drawn at print resolution and encoded as JPEG), per page. Printed, never asserted.
import { it } from "vitest";
import { importDocument } from "../output/import/importDocument";
import { pageImageScale, PAGE_JPEG_QUALITY } from "../output/import/pdfImportRun";
import { openPdf, type PageCanvas } from "../output/import/pdfReader";
import { wordFile } from "../output/import/docxTestKit";
import { bodyLines, pdfWithPages, printedPage } from "../output/import/pdfTestKit";
import { note, report, summarize, timeRuns } from "./report";

const CHAPTERS = 30;
const PARAGRAPHS_PER_CHAPTER = 100;
const PAGES = 300;

const sentence = (i: number) =>
  `La mobilità dolce nelle città italiane, osservata nel paragrafo ${i}, cambia le abitudini di chi si sposta ogni giorno tra casa, scuola e lavoro, ` +
  `e chiede alle amministrazioni piani del traffico, percorsi ciclabili e zone pedonali pensati insieme ai cittadini.`;

function markdown(): string {
  const parts: string[] = [];
  for (let c = 1; c <= CHAPTERS; c++) {
    parts.push(`# ${c}. Capitolo numero ${c}`);
    for (let p = 0; p < PARAGRAPHS_PER_CHAPTER; p++) {
      if (p % 25 === 0) parts.push(`## ${c}.${p / 25 + 1} Sezione`);
      parts.push(`${sentence(p)} *Nota* **importante**.`);
    }
  }
  return parts.join("\n\n");
}

function word(): Uint8Array {
  const paragraphs: Array<[string, string]> = [];
  for (let c = 1; c <= CHAPTERS; c++) {
    paragraphs.push(["Heading1", `${c}. Capitolo numero ${c}`]);
    for (let p = 0; p < PARAGRAPHS_PER_CHAPTER; p++) {
      if (p % 25 === 0) paragraphs.push(["Heading2", `${c}.${p / 25 + 1} Sezione`]);
      paragraphs.push(["Normal", sentence(p)]);
    }
  }
  return wordFile(paragraphs, "Tesi di prova");
}

async function pdf(): Promise<Uint8Array> {
  const line = "La mobilità dolce nelle città italiane cambia le abitu-";
  const next = "dini di chi si sposta ogni giorno tra casa e lavoro, e chiede";
  const pages = Array.from({ length: PAGES }, (_, i) =>
    printedPage(i + 1, [
      ...(i % 10 === 0 ? [{ text: `Capitolo ${i / 10 + 1}`, y: 90, size: 16 }] : []),
      ...bodyLines(Array.from({ length: 44 }, (_, k) => (k % 2 === 0 ? line : next)), 120, 15),
    ]),
  );
  return pdfWithPages(pages);
}

let n = 0;
const context = () => ({ newId: () => `id${++n}`, images: null });


it("import: 300 pages of Markdown", async () => {
  const bytes = new TextEncoder().encode(markdown());
  note(`import: Markdown file of ${(bytes.length / 1024).toFixed(0)} KiB`);
  await timeRuns(1, () => importDocument("tesi.md", bytes, context()));
  report("import: 300-page Markdown", summarize(await timeRuns(5, () => importDocument("tesi.md", bytes, context()))), "ms");
});

it("import: 300 pages of Word", async () => {
  const bytes = word();
  note(`import: Word file of ${(bytes.length / 1024).toFixed(0)} KiB`);
  await timeRuns(1, () => importDocument("tesi.docx", bytes, context()));
  report("import: 300-page Word", summarize(await timeRuns(5, () => importDocument("tesi.docx", bytes, context()))), "ms");
});

it("import: 300 pages of PDF text", async () => {
  const bytes = await pdf();
  note(`import: PDF file of ${(bytes.length / 1024).toFixed(0)} KiB`);
  await timeRuns(1, () => importDocument("tesi.pdf", bytes, context()));
  report("import: 300-page PDF", summarize(await timeRuns(3, () => importDocument("tesi.pdf", bytes, context()))), "ms");
});

// The reader's own Node canvas stands in for the web view's.
async function nodeCanvas(): Promise<((w: number, h: number) => PageCanvas) | null> {
  try {
    const { createCanvas } = await import("@napi-rs/canvas");
    return (w, h) => {
      const canvas = createCanvas(w, h);
      return {
        canvas: canvas as unknown as HTMLCanvasElement,
        context: canvas.getContext("2d") as unknown as CanvasRenderingContext2D,
        jpeg: async (quality) => canvas.toDataURL("image/jpeg", quality * 100),
      };
    };
  } catch {
    return null;
  }
}

it("attach: PDF pages as locked images, per page", async () => {
  const makeCanvas = await nodeCanvas();
  if (!makeCanvas) {
    note("attach: no Node canvas, skipped");
    return;
  }
  const pdf = await openPdf(await pdfWithPages(Array.from({ length: 12 }, (_, i) => printedPage(i + 1, bodyLines(Array(44).fill(sentence(i).slice(0, 70)), 120, 15)))), makeCanvas);
  const samples: number[] = [];
  let bytes = 0;
  for (let page = 1; page <= pdf.pages; page++) {
    const start = performance.now();
    const image = await pdf.renderPage(page, pageImageScale(await pdf.pageSize(page)), PAGE_JPEG_QUALITY);
    samples.push(performance.now() - start);
    bytes += image.src.length;
    if (page === 1) note(`attach: page image ${image.w} × ${image.h} px`);
  }
  await pdf.close();
  report("attach: one locked page (draw + JPEG)", summarize(samples.slice(2)), "ms");
  note(`attach: ${(bytes / pdf.pages / 1024).toFixed(0)} KiB of data address per page`);
});
