// Draws an image with the editor's settings: turned, mirrored, cropped and
// adjusted. The preview and the result are drawn by the same code, the preview
// from a copy of at most 760 pixels a side, the result from the full image.
import { base64ToBytes } from "../../core/bytes";
import { canvasBytes, canvasCodec, makeCanvas } from "./canvasCodec";
import { cropPixels, EDITED_JPEG_QUALITY, fitWithin, PREVIEW_SIDE, rotatedSize, WHOLE, type ImageEdits } from "./imageEdits";
import { dataUrlType } from "./imageSize";
import { dataUrl, type DecodedImage, type KeptImage } from "./importImage";
import { adjustPixels } from "./pixelAdjust";

type Source = CanvasImageSource;

/** The library's copy of an image, decoded; the caller closes it. */
export async function decodeSrc(src: string): Promise<DecodedImage> {
  const type = dataUrlType(src);
  if (!type || !/;base64,/i.test(src.slice(0, 100))) throw new Error("not a data address");
  return canvasCodec.decode(base64ToBytes(src.slice(src.indexOf(",") + 1)), type);
}

/** A copy of the image small enough to redraw at every slider step. */
export function previewCopy(image: DecodedImage): { canvas: OffscreenCanvas | HTMLCanvasElement; width: number; height: number } {
  const { width, height } = fitWithin(image.width, image.height, PREVIEW_SIDE);
  const { canvas, context } = makeCanvas(width, height);
  context.imageSmoothingQuality = "high";
  context.drawImage(image.source as Source, 0, 0, width, height);
  return { canvas, width, height };
}

/**
 * The pixels of `source` (of `width` × `height`) turned, mirrored and adjusted;
 * cropped too unless `wholeForCropping`, when the crop is only drawn over it.
 */
export function drawEdited(source: Source, width: number, height: number, edits: ImageEdits, wholeForCropping: boolean): ImageData {
  const turned = rotatedSize(width, height, edits.rotation);
  const crop = cropPixels(wholeForCropping ? WHOLE : edits.crop, turned.width, turned.height);
  const { context } = makeCanvas(crop.width, crop.height);
  context.translate(-crop.x, -crop.y);
  context.translate(turned.width / 2, turned.height / 2);
  // Mirroring happens on the turned picture, as the student sees it.
  context.scale(edits.flipH ? -1 : 1, edits.flipV ? -1 : 1);
  context.rotate((edits.rotation * Math.PI) / 180);
  context.drawImage(source, -width / 2, -height / 2, width, height);
  const pixels = context.getImageData(0, 0, crop.width, crop.height);
  adjustPixels(pixels.data, edits);
  return pixels;
}

/** The full image with the settings applied, kept as PNG when it was one, else as JPEG. */
export async function applyEdits(src: string, image: DecodedImage, edits: ImageEdits): Promise<KeptImage> {
  const pixels = drawEdited(image.source as Source, image.width, image.height, edits, false);
  const { canvas, context } = makeCanvas(pixels.width, pixels.height);
  context.putImageData(pixels, 0, 0);
  const type = dataUrlType(src) === "image/png" ? "image/png" : "image/jpeg";
  if (type === "image/jpeg") {
    // Whatever was transparent becomes paper white, as on import.
    context.globalCompositeOperation = "destination-over";
    context.fillStyle = "#fff";
    context.fillRect(0, 0, pixels.width, pixels.height);
  }
  const bytes = await canvasBytes(canvas, type, EDITED_JPEG_QUALITY);
  return { src: await dataUrl(bytes, type), width: pixels.width, height: pixels.height };
}
