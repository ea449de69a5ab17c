// Drawing pictures Word cannot show (WebP, SVG, pictures on the web) onto the
// web view's canvas and taking them back as PNG.
import type { RasterImage } from "./prepareImages";

export async function rasteriseInBrowser(src: string): Promise<RasterImage | null> {
  if (typeof document === "undefined") return null;
  const img = new Image();
  img.decoding = "async";
  img.src = src;
  try {
    await img.decode();
  } catch {
    return null;
  }
  const width = img.naturalWidth;
  const height = img.naturalHeight;
  const canvas = document.createElement("canvas");
  // An SVG without its own size is drawn at the size Word will give it anyway.
  canvas.width = width > 0 ? width : 800;
  canvas.height = height > 0 ? height : 600;
  const g = canvas.getContext("2d");
  if (!g) return null;
  g.drawImage(img, 0, 0, canvas.width, canvas.height);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
  if (!blob) return null;
  return { png: new Uint8Array(await blob.arrayBuffer()), width, height };
}
