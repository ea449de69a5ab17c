// Pictures embedded in the HTML body as data addresses move into files of
// their own: an e-book reader wants real resources, and a picture used by three
// figures is stored once.
import { base64ToBytes } from "../../core/bytes";
import { dataImage } from "../export/figureParts";

export interface PackedImage {
  /** "img-1.png". */
  name: string;
  mime: string;
  bytes: Uint8Array;
}

const EXTENSIONS: Readonly<Record<string, string>> = {
  "image/png": "png",
  "image/jpeg": "jpg",
  "image/gif": "gif",
  "image/webp": "webp",
  "image/svg+xml": "svg",
};

/** The extension of an image file: the usual one, else the media subtype without "+xml". */
export function imageExtension(mime: string): string {
  return EXTENSIONS[mime] ?? mime.replace(/^image\//, "").replace(/\+xml$/, "");
}

/** A damaged picture in the thesis file costs its figure the image, never the whole export. */
function decoded(base64: string): Uint8Array | null {
  try {
    return base64ToBytes(base64);
  } catch {
    return null;
  }
}

export interface PackOptions {
  /** Where the files go, relative to the text ("images"). */
  folder: string;
  /** Media types a reader is sure to show; pictures of other types keep only their caption. */
  accepted: ReadonlySet<string>;
}

/**
 * Rewrites every `img` of the body: a data image becomes a path to its file,
 * anything else (a web address, a type readers cannot show) loses the element.
 */
export function packImages(html: string, { folder, accepted }: PackOptions): { html: string; images: PackedImage[] } {
  const images: PackedImage[] = [];
  // Keyed by the whole address: two different photographs may well share their
  // first bytes and their length.
  const byData = new Map<string, PackedImage>();
  const out = html.replace(/<img\b[^>]*>/g, (tag) => {
    const src = /\ssrc="([^"]*)"/.exec(tag)?.[1] ?? null;
    const data = dataImage(src);
    if (data === null || !accepted.has(data.mime)) return "";
    let image = byData.get(src!);
    if (!image) {
      const bytes = decoded(data.base64);
      if (bytes === null) return "";
      image = { name: `img-${images.length + 1}.${imageExtension(data.mime)}`, mime: data.mime, bytes };
      byData.set(src!, image);
      images.push(image);
    }
    return tag.replace(/\ssrc="[^"]*"/, ` src="${folder}/${image.name}"`);
  });
  return { html: out, images };
}
