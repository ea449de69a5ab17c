// The Word export: one rendition of the thesis as a .docx file. The contents
// and page fields carry estimated page numbers when the layout estimate
// settles; Word is asked to update the fields on opening either way.
import { Packer } from "docx";
import { errorText, logWarn } from "../../base/log";
import type { ExportInput } from "../export/fileFormats";
import { makeRenderContext } from "../print/renderContext";
import { buildDocument } from "./docxDocument";
import { estimatePageNumbers, type Estimate } from "./estimate/estimatePageNumbers";
import { applyEstimate } from "./estimate/fieldResults";
import { openParts, packParts, setMirrorMargins, setWidowControl, type DocxParts } from "./docxPackage";
import { prepareImages, type Rasterise } from "./prepareImages";
import { qrPng } from "./qrPng";
import { rasteriseInBrowser } from "./rasteriseInBrowser";

export interface DocxOptions {
  /** Draws pictures Word cannot show as they are; the web view's canvas by default. */
  rasterise?: Rasterise;
  /** Works out the page numbers of the contents; the built-in estimate with guesses by default. */
  estimate?: (parts: DocxParts) => Estimate;
}

export async function exportDocx(input: ExportInput, options: DocxOptions = {}): Promise<Uint8Array> {
  const ctx = makeRenderContext({ thesis: input.thesis, outline: input.outline, notes: input.notes, mode: "print" });
  const images = await prepareImages(ctx, options.rasterise ?? rasteriseInBrowser);
  const qrImages = new Map<number, Uint8Array>();
  if (ctx.qr.mode !== "off") for (const link of ctx.qr.links) qrImages.set(link.n, qrPng(link.url));
  const { document } = buildDocument(ctx, images, qrImages);
  const parts = openParts(await Packer.pack(document, "uint8array"));
  setWidowControl(parts);
  if (input.thesis.layout.mirrored) setMirrorMargins(parts);
  const estimate = options.estimate ?? estimatePageNumbers({ guess: true });
  try {
    applyEstimate(parts, estimate(parts));
  } catch (error) {
    // The estimate is a courtesy: without it the contents carry no page numbers until Word updates them.
    logWarn("docx", errorText(error));
  }
  return packParts(parts);
}
