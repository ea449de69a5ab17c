// Image bytes into a library record: the one way an image enters the thesis, from
// a file, a paste, a drop, the free catalogue or an imported document. Decoding
// and re-encoding go through an injected codec (the web view's own), so this
// logic runs in tests without a browser.
import { msg } from "../../base/i18n";
import { bytesToBase64 } from "../../core/bytes";
import type { ImageRecord } from "../../core/thesisTypes";
import { readAuthor } from "./imageAuthor";
import { declaredSize } from "./imageHeader";
import { JPEG_QUALITY, keptSize, nameWithoutExtension, SVG_DEFAULT_SIZE, typeFromName } from "./imageSize";

export type NewImage = Omit<ImageRecord, "id" | "addedAt">;

export interface DecodedImage {
  width: number;
  height: number;
  /** What a canvas draws; the codec's own business. */
  source: unknown;
  close(): void;
}

export interface ImageCodec {
  /** Fails when the bytes are not an image the web view can show. */
  decode(bytes: Uint8Array, type: string): Promise<DecodedImage>;
  /** The image drawn at this size and encoded as `type`. */
  encode(image: DecodedImage, width: number, height: number, type: string, quality: number): Promise<Uint8Array>;
}

/** What a file may weigh before it is even read: the thesis file keeps every image. */
export const MAX_INPUT_BYTES = 40 * 1024 * 1024;
/** What a header may declare: decoding allocates four bytes per pixel. */
export const MAX_PIXELS = 120_000_000;

export const UNREADABLE = msg("Immagine non leggibile");
export const TOO_LARGE = msg("L’immagine è troppo grande per essere aperta.");

export interface ImageInput {
  name: string;
  bytes: Uint8Array;
  type?: string;
}

export interface KeptImage {
  src: string;
  width: number;
  height: number;
}

/** A data address for the bytes; the web view encodes a large image in the background. */
export async function dataUrl(bytes: Uint8Array, type: string): Promise<string> {
  if (typeof FileReader === "undefined" || typeof Blob === "undefined") return `data:${type};base64,${bytesToBase64(bytes)}`;
  const read = await new Promise<string>((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error(UNREADABLE));
    reader.readAsDataURL(new Blob([bytes as BlobPart]));
  });
  // The reader names the blob's own type, which is none: the image's is written instead.
  return `data:${type};base64,${read.slice(read.indexOf(",") + 1)}`;
}

/** Refuses what must never reach a decoder: oversized files and canvases no one could hold. */
function guard(bytes: Uint8Array, type: string): void {
  if (bytes.length > MAX_INPUT_BYTES) throw new Error(TOO_LARGE);
  if (type === "image/svg+xml") return;
  const declared = declaredSize(bytes);
  // A raster file whose size cannot be read first is not decoded blind.
  if (!declared || declared.width < 1 || declared.height < 1) throw new Error(UNREADABLE);
  if (declared.width * declared.height > MAX_PIXELS) throw new Error(TOO_LARGE);
}

/**
 * The image as the library keeps it: an SVG or a raster image of at most 2400
 * pixels a side keeps its bytes; a larger one is scaled down and re-encoded.
 */
export async function keepImage(bytes: Uint8Array, type: string, codec: ImageCodec): Promise<KeptImage> {
  guard(bytes, type);
  let decoded: DecodedImage;
  try {
    decoded = await codec.decode(bytes, type);
  } catch {
    throw new Error(UNREADABLE);
  }
  try {
    if (type === "image/svg+xml") {
      const sized = decoded.width > 0 && decoded.height > 0;
      const { width, height } = sized ? decoded : SVG_DEFAULT_SIZE;
      return { src: await dataUrl(bytes, type), width, height };
    }
    if (decoded.width < 1 || decoded.height < 1) throw new Error(UNREADABLE);
    const kept = keptSize(decoded.width, decoded.height, type);
    if (!kept.reencode) return { src: await dataUrl(bytes, type), width: kept.width, height: kept.height };
    const encoded = await codec.encode(decoded, kept.width, kept.height, kept.type, JPEG_QUALITY);
    return { src: await dataUrl(encoded, kept.type), width: kept.width, height: kept.height };
  } finally {
    decoded.close();
  }
}

/** A new library record for a file: licence still unknown, author from the file's metadata. */
export async function importImage(input: ImageInput, codec: ImageCodec, fallbackName: string): Promise<NewImage> {
  const type = input.type || typeFromName(input.name);
  const kept = await keepImage(input.bytes, type, codec);
  const author = type === "image/svg+xml" ? "" : await readAuthor(input.bytes);
  return {
    name: nameWithoutExtension(input.name, fallbackName),
    ...kept,
    license: "unknown",
    author,
    sourceUrl: "",
    licenseUrl: "",
    licenseVerified: false,
  };
}
