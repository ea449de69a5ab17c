// Small image files built byte by byte for tests: headers that declare a size,
// and JPEG metadata segments (EXIF, IPTC, XMP) naming an author.

const u16be = (n: number) => [(n >> 8) & 255, n & 255];
const u32be = (n: number) => [(n >>> 24) & 255, (n >> 16) & 255, (n >> 8) & 255, n & 255];
const u16le = (n: number) => [n & 255, (n >> 8) & 255];
const u32le = (n: number) => [n & 255, (n >> 8) & 255, (n >> 16) & 255, (n >>> 24) & 255];
const ascii = (text: string) => [...new TextEncoder().encode(text)];

function segment(marker: number, body: number[]): number[] {
  return [0xff, marker, ...u16be(body.length + 2), ...body];
}

/** An EXIF block whose first directory holds the Artist tag. */
function exifArtist(artist: string): number[] {
  const value = [...ascii(artist), 0];
  // Values of up to four bytes sit in the entry itself, in place of an offset.
  const inline = value.length <= 4;
  const field = inline ? [...value, 0, 0, 0, 0].slice(0, 4) : u32le(26);
  const tiff = [0x49, 0x49, 0x2a, 0x00, ...u32le(8), ...u16le(1), ...u16le(0x013b), ...u16le(2), ...u32le(value.length), ...field, ...u32le(0), ...(inline ? [] : value)];
  return segment(0xe1, [...ascii("Exif"), 0, 0, ...tiff]);
}

function xmpCreators(names: string[]): number[] {
  const items = names.map((n) => `<rdf:li>${n}</rdf:li>`).join("");
  const packet =
    '<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">' +
    `<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator><rdf:Seq>${items}</rdf:Seq></dc:creator></rdf:Description>` +
    "</rdf:RDF></x:xmpmeta>";
  return segment(0xe1, [...ascii("http://ns.adobe.com/xap/1.0/"), 0, ...ascii(packet)]);
}

function iptcByline(name: string): number[] {
  const record = [0x1c, 0x02, 0x50, ...u16be(name.length), ...ascii(name)];
  if (record.length % 2) record.push(0);
  return segment(0xed, [...ascii("Photoshop 3.0"), 0, ...ascii("8BIM"), 0x04, 0x04, 0, 0, ...u32be(record.length), ...record]);
}

export interface JpegMeta {
  artist?: string;
  creators?: string[];
  byline?: string;
}

/** A JPEG header declaring `width` × `height`, with the metadata asked for; not a decodable picture. */
export function jpegHeader(width: number, height: number, meta: JpegMeta = {}): Uint8Array {
  const parts = [0xff, 0xd8];
  if (meta.artist !== undefined) parts.push(...exifArtist(meta.artist));
  if (meta.creators) parts.push(...xmpCreators(meta.creators));
  if (meta.byline !== undefined) parts.push(...iptcByline(meta.byline));
  parts.push(...segment(0xc0, [8, ...u16be(height), ...u16be(width), 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]));
  parts.push(0xff, 0xd9);
  return Uint8Array.from(parts);
}

/** A PNG signature and header chunk declaring `width` × `height`. */
export function pngHeader(width: number, height: number): Uint8Array {
  return Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, ...u32be(13), ...ascii("IHDR"), ...u32be(width), ...u32be(height), 8, 6, 0, 0, 0, 0, 0, 0, 0]);
}

export function gifHeader(width: number, height: number): Uint8Array {
  return Uint8Array.from([...ascii("GIF89a"), ...u16le(width), ...u16le(height), 0, 0, 0]);
}

export function bmpHeader(width: number, height: number): Uint8Array {
  return Uint8Array.from([...ascii("BM"), ...u32le(0), 0, 0, 0, 0, ...u32le(54), ...u32le(40), ...u32le(width), ...u32le(height >>> 0), 1, 0, 24, 0]);
}

/** A lossless WebP header (VP8L) declaring `width` × `height`. */
export function webpHeader(width: number, height: number): Uint8Array {
  const bits = (width - 1) | ((height - 1) << 14);
  return Uint8Array.from([...ascii("RIFF"), ...u32le(20), ...ascii("WEBPVP8L"), ...u32le(5), 0x2f, ...u32le(bits >>> 0)]);
}
