// Every picture of the thesis read once before the document is built: figures
// and attached PDF pages. Word shows PNG, JPEG, GIF and BMP as they are; the
// rest (WebP, SVG, pictures on the web) is drawn and re-encoded as PNG by a
// rasteriser the caller provides, since drawing needs the web view's canvas.
import type { EditorNode } from "../../core/thesisTypes";
import { imageSrc } from "../../editor/schema/blockAtoms";
import { positiveInt } from "../../editor/schema/attrs";
import type { RenderContext } from "../print/renderContext";
import { dataUrlBytes, naturalSize, sniffType, type WordImageType } from "./imageBytes";

export interface PreparedImage {
  data: Uint8Array;
  type: WordImageType;
  width: number;
  height: number;
}

export interface RasterImage {
  png: Uint8Array;
  /** Natural size; zero when the picture has none (an SVG without a size). */
  width: number;
  height: number;
}

/** Draws a picture and encodes it as PNG; null when it cannot be read. */
export type Rasterise = (src: string) => Promise<RasterImage | null>;

export const UNKNOWN_SIZE = { width: 800, height: 600 } as const;

const str = (node: EditorNode, name: string): string => {
  const value = node.attrs?.[name];
  return typeof value === "string" ? value : "";
};

/** The picture a figure shows: its library image, else its own absolute address. */
export function figureSrc(node: EditorNode, ctx: RenderContext): string | null {
  const image = ctx.images.get(str(node, "imageId"));
  const own = imageSrc(node.attrs?.src);
  // A relative `src` is a block id in a translated view, never a picture.
  return imageSrc(image?.src) ?? (own !== null && /^[a-z][a-z0-9+.-]*:/i.test(own) ? own : null);
}

/** The page picture of an attached PDF page. */
export function pdfPageSrc(node: EditorNode, ctx: RenderContext): string | null {
  const attachment = ctx.attachments.get(str(node, "attachmentId"));
  const page = positiveInt(node.attrs?.page, 1);
  return imageSrc(attachment?.pageImages[page - 1]?.src);
}

function collectSources(ctx: RenderContext): Set<string> {
  const found = new Set<string>();
  const stack: EditorNode[] = ctx.thesis.chapters.map((c) => c.content);
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (typeof node !== "object" || node === null) continue;
    const src = node.type === "figure" ? figureSrc(node, ctx) : node.type === "pdfPage" ? pdfPageSrc(node, ctx) : null;
    if (src !== null) found.add(src);
    if (Array.isArray(node.content)) stack.push(...node.content);
  }
  return found;
}

async function prepareOne(src: string, rasterise: Rasterise): Promise<PreparedImage | null> {
  const bytes = dataUrlBytes(src);
  const type = bytes === null ? null : sniffType(bytes);
  if (bytes !== null && type !== null) {
    return { data: bytes, type, ...(naturalSize(bytes, type) ?? UNKNOWN_SIZE) };
  }
  const drawn = await rasterise(src).catch(() => null);
  if (drawn === null || drawn.png.length === 0) return null;
  const known = drawn.width > 0 && drawn.height > 0;
  return { data: drawn.png, type: "png", ...(known ? { width: drawn.width, height: drawn.height } : UNKNOWN_SIZE) };
}

/** Source address → the picture ready for Word; a picture that cannot be read is missing from the map. */
export async function prepareImages(ctx: RenderContext, rasterise: Rasterise): Promise<Map<string, PreparedImage>> {
  const prepared = new Map<string, PreparedImage>();
  for (const src of collectSources(ctx)) {
    const image = await prepareOne(src, rasterise);
    if (image !== null) prepared.set(src, image);
  }
  return prepared;
}
