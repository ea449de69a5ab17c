// The Word export: one rendition of the thesis as a .docx file. The contents
// and page fields carry estimated page numbers when the layout estimate
// settles; Word is asked to update the fields on opening either way.
import { Packer } from "docx";
import type { ExportInput } from "../export/fileFormats";
import { makeRenderContext } from "../print/renderContext";
import { buildDocument } from "./docxDocument";
import { openParts, packParts, setMirrorMargins } from "./docxPackage";
import { prepareImages, type Rasterise } from "./prepareImages";
import { qrPng } from "./qrPng";
import { rasteriseInBrowser } from "./rasteriseInBrowser";

export interface DocxOptions {
  /** Draws pictures Word cannot show as they are; the web view's canvas by default. */
  rasterise?: Rasterise;
}

export async function exportDocx(input: ExportInput, options: DocxOptions = {}): Promise<Uint8Array> {
  const ctx = makeRenderContext({ thesis: input.thesis, outline: input.outline, notes: input.notes, mode: "print" });
  const images = await prepareImages(ctx, options.rasterise ?? rasteriseInBrowser);
  const qrImages = new Map<number, Uint8Array>();
  if (ctx.qr.mode !== "off") for (const link of ctx.qr.links) qrImages.set(link.n, qrPng(link.url));
  const { document } = buildDocument(ctx, images, qrImages);
  const parts = openParts(await Packer.pack(document, "uint8array"));
  if (input.thesis.layout.mirrored) setMirrorMargins(parts);
  return packParts(parts);
}
