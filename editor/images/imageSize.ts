// What an imported image becomes: its type, and the size and encoding it is kept
// at. A thesis prints at most a page wide, so pictures straight from a camera are
// kept at a size that still prints sharply instead of swelling the thesis file.

export const MAX_SIDE = 2400;
/** An SVG that declares no size of its own is laid out at this size. */
export const SVG_DEFAULT_SIZE = { width: 800, height: 600 } as const;
export const JPEG_QUALITY = 0.9;

const TYPES: Readonly<Record<string, string>> = {
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  png: "image/png",
  gif: "image/gif",
  webp: "image/webp",
  svg: "image/svg+xml",
  bmp: "image/bmp",
};

/** The extensions the file dialogs offer for images. */
export const IMAGE_EXTENSIONS = Object.keys(TYPES);

/** The type of a file named `name`; PNG for any other extension. */
export function typeFromName(name: string): string {
  const dot = name.lastIndexOf(".");
  const ext = dot < 0 ? "" : name.slice(dot + 1).toLowerCase();
  return Object.hasOwn(TYPES, ext) ? TYPES[ext]! : "image/png";
}

/** A file name without its last extension, or `fallback` when nothing is left. */
export function nameWithoutExtension(name: string, fallback: string): string {
  const base = name.split(/[/\\]/).pop() ?? "";
  const dot = base.lastIndexOf(".");
  const stem = (dot > 0 ? base.slice(0, dot) : base).trim();
  return stem || fallback;
}

export interface KeptSize {
  width: number;
  height: number;
  /** The type the image is kept in. */
  type: string;
  /** False when the bytes are kept exactly as they came. */
  reencode: boolean;
}

/** The size and type an image of this size and type is kept at. */
export function keptSize(width: number, height: number, type: string): KeptSize {
  if (type === "image/svg+xml" || Math.max(width, height) <= MAX_SIDE) return { width, height, type, reencode: false };
  const scale = MAX_SIDE / Math.max(width, height);
  return {
    width: Math.max(1, Math.round(width * scale)),
    height: Math.max(1, Math.round(height * scale)),
    type: type === "image/png" ? "image/png" : "image/jpeg",
    reencode: true,
  };
}

/** The media type of a data URL, lower case; empty when it is none. */
export function dataUrlType(src: string): string {
  const match = /^data:([^;,]*)[;,]/i.exec(src);
  return match ? match[1]!.toLowerCase() : "";
}
