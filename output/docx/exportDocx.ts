// The Word export: one rendition of the thesis as a .docx file. The contents
// and page fields carry estimated page numbers when the layout estimate
// settles; Word is asked to update the fields on opening either way.
import { Packer } from "docx";
import { errorText, logWarn } from "../../base/log";
import type { Chapter } from "../../core/thesisTypes";
import type { ExportInput } from "../export/fileFormats";
import { makeRenderContext } from "../print/renderContext";
import { buildDocument } from "./docxDocument";
import { pageSetup } from "./docxUnits";
import { estimatePageNumbers, type Estimate } from "./estimate/estimatePageNumbers";
import { applyEstimate } from "./estimate/fieldResults";
import { openParts, packParts, setContentsTabs, setMirrorMargins, setWidowControl, type DocxParts } from "./docxPackage";
import { MediaStandIns } from "./mediaStandIns";
import { prepareImages, type PreparedImage, type Rasterise } from "./prepareImages";
import { qrPng } from "./qrPng";
import { rasteriseInBrowser } from "./rasteriseInBrowser";

export interface DocxOptions {
  /** Draws pictures Word cannot show as they are; the web view's canvas by default. */
  rasterise?: Rasterise;
  /** Works out the page numbers of the contents; the built-in estimate with guesses by default. */
  estimate?: (parts: DocxParts) => Estimate;
  /** Pages set after everything else, each as an unnumbered chapter: a review file ends with its approval page. */
  closing?: readonly Chapter[];
}

export async function exportDocx(input: ExportInput, options: DocxOptions = {}): Promise<Uint8Array> {
  const ctx = makeRenderContext({ thesis: input.thesis, outline: input.outline, notes: input.notes, mode: "print" });
  const media = new MediaStandIns();
  const images = new Map<string, PreparedImage>();
  for (const [src, image] of await prepareImages(ctx, options.rasterise ?? rasteriseInBrowser)) images.set(src, { ...image, data: media.standIn(image.data) });
  const qrImages = new Map<number, Uint8Array>();
  if (ctx.qr.mode !== "off") for (const link of ctx.qr.links) qrImages.set(link.n, media.standIn(qrPng(link.url)));
  const { document } = buildDocument(ctx, images, qrImages, options.closing);
  const parts = openParts(await Packer.pack(document, "uint8array"));
  media.restore(parts);
  setWidowControl(parts);
  setContentsTabs(parts, pageSetup(input.thesis.layout).textWidth);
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
