// PDF files through the published reader, loaded only when a PDF comes. In the app
// it parses in its own worker; under Node (tests, benchmarks) in the same thread.
import { msg } from "../../base/i18n";
import type { PdfPageText, PdfTextItem } from "./pdfLines";

export const PDF_LOCKED = msg("Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova");
export const NOT_PDF = msg("Il file non è un PDF leggibile");

export interface PageSize {
  width: number;
  height: number;
}

export interface RenderedPage {
  /** JPEG data address. */
  src: string;
  w: number;
  h: number;
}

export interface PdfFile {
  pages: number;
  /** At scale 1, in points. */
  pageSize(page: number): Promise<PageSize>;
  pageText(page: number): Promise<PdfPageText>;
  /** The page drawn on white at `scale`, encoded as JPEG. */
  renderPage(page: number, scale: number, quality: number): Promise<RenderedPage>;
  close(): Promise<void>;
}

type PdfJs = typeof import("pdfjs-dist/legacy/build/pdf.mjs");

interface Loaded {
  lib: PdfJs;
  /** The reader's data files in the app; under Node the reader finds its own. */
  data?: new (options: object) => { fetch(request: { kind: string; filename: string }): Promise<Uint8Array> };
}

let loading: Promise<Loaded> | null = null;

const underNode = () => typeof process === "object" && typeof process.versions?.node === "string";

function pdfjs(): Promise<Loaded> {
  loading ??= (async () => {
    const lib = await import("pdfjs-dist/legacy/build/pdf.mjs");
    if (underNode()) return { lib };
    if (!lib.GlobalWorkerOptions.workerSrc) {
      lib.GlobalWorkerOptions.workerSrc = (await import("pdfjs-dist/legacy/build/pdf.worker.min.mjs?url")).default;
    }
    return { lib, data: (await import("./pdfResources")).BundledPdfData };
  })();
  return loading;
}

export interface PageCanvas {
  canvas: HTMLCanvasElement;
  context: CanvasRenderingContext2D;
  jpeg(quality: number): Promise<string>;
}

function pageCanvas(width: number, height: number): PageCanvas {
  const canvas = Object.assign(document.createElement("canvas"), { width, height });
  const context = canvas.getContext("2d");
  if (!context) throw new Error("no 2d canvas");
  return { canvas, context, jpeg: async (quality) => canvas.toDataURL("image/jpeg", quality) };
}

export async function openPdf(bytes: Uint8Array, makeCanvas: (w: number, h: number) => PageCanvas = pageCanvas): Promise<PdfFile> {
  const { lib, data } = await pdfjs();
  // The reader takes the buffer over; the caller keeps its bytes for the hash and the attachment.
  const task = lib.getDocument({
    data: bytes.slice(),
    isEvalSupported: false,
    verbosity: lib.VerbosityLevel.ERRORS,
    ...(data ? { BinaryDataFactory: data, useWorkerFetch: false } : {}),
  });
  let doc: Awaited<typeof task.promise>;
  try {
    doc = await task.promise;
  } catch (error) {
    await task.destroy().catch(() => undefined);
    throw new Error(error instanceof Error && error.name === "PasswordException" ? PDF_LOCKED : NOT_PDF);
  }
  return {
    pages: doc.numPages,
    async pageSize(n) {
      const viewport = (await doc.getPage(n)).getViewport({ scale: 1 });
      return { width: viewport.width, height: viewport.height };
    },
    async pageText(n) {
      const page = await doc.getPage(n);
      const viewport = page.getViewport({ scale: 1 });
      const items: PdfTextItem[] = [];
      // Read chunk by chunk: the reader's own collector iterates the stream with
      // `for await`, which the desktop's web engine does not offer on streams.
      const reader = page.streamTextContent().getReader();
      for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
        for (const item of chunk.value.items) {
          if ("str" in item) items.push({ str: item.str, transform: item.transform as number[], width: item.width });
        }
      }
      page.cleanup();
      return { page: n, width: viewport.width, height: viewport.height, items };
    },
    async renderPage(n, scale, quality) {
      const page = await doc.getPage(n);
      const viewport = page.getViewport({ scale });
      const w = Math.max(1, Math.floor(viewport.width));
      const h = Math.max(1, Math.floor(viewport.height));
      const target = makeCanvas(w, h);
      target.context.fillStyle = "#ffffff";
      target.context.fillRect(0, 0, w, h);
      await page.render({ canvas: target.canvas, canvasContext: target.context, viewport, background: "#ffffff" }).promise;
      page.cleanup();
      return { src: await target.jpeg(quality), w, h };
    },
    close: () => doc.destroy(),
  };
}
