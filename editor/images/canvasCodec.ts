// The web view's own image decoder and encoder. Raster images decode through
// createImageBitmap, which the engine runs off the page's thread; SVG only ever
// loads into an image element, where its scripts cannot run, and never into the page.
import type { DecodedImage, ImageCodec } from "./importImage";

type Canvas = OffscreenCanvas | HTMLCanvasElement;
type Context = OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D;

export function makeCanvas(width: number, height: number): { canvas: Canvas; context: Context } {
  const canvas: Canvas =
    typeof OffscreenCanvas === "function"
      ? new OffscreenCanvas(width, height)
      : Object.assign(document.createElement("canvas"), { width, height });
  const context = canvas.getContext("2d") as Context | null;
  if (!context) throw new Error("no 2d canvas");
  return { canvas, context };
}

export async function canvasBytes(canvas: Canvas, type: string, quality: number): Promise<Uint8Array> {
  const blob =
    "convertToBlob" in canvas
      ? await canvas.convertToBlob({ type, quality })
      : await new Promise<Blob>((resolve, reject) =>
          canvas.toBlob((b) => (b ? resolve(b) : reject(new Error("canvas not encoded"))), type, quality),
        );
  return new Uint8Array(await blob.arrayBuffer());
}

function loadImageElement(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.decoding = "async";
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("not an image"));
    img.src = url;
  });
}

async function decode(bytes: Uint8Array, type: string): Promise<DecodedImage> {
  const blob = new Blob([bytes as BlobPart], { type });
  if (type === "image/svg+xml") {
    const url = URL.createObjectURL(blob);
    try {
      const img = await loadImageElement(url);
      return { width: img.naturalWidth, height: img.naturalHeight, source: img, close: () => URL.revokeObjectURL(url) };
    } catch (error) {
      URL.revokeObjectURL(url);
      throw error;
    }
  }
  const bitmap = await createImageBitmap(blob);
  return { width: bitmap.width, height: bitmap.height, source: bitmap, close: () => bitmap.close() };
}

async function encode(image: DecodedImage, width: number, height: number, type: string, quality: number): Promise<Uint8Array> {
  const { canvas, context } = makeCanvas(width, height);
  // JPEG has no transparency: what was see-through prints as paper, not black.
  if (type === "image/jpeg") {
    context.fillStyle = "#fff";
    context.fillRect(0, 0, width, height);
  }
  context.imageSmoothingQuality = "high";
  context.drawImage(image.source as CanvasImageSource, 0, 0, width, height);
  return canvasBytes(canvas, type, quality);
}

export const canvasCodec: ImageCodec = { decode, encode };
