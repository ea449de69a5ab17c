// The size an image file declares in its header, read without decoding it. A few
// bytes can declare a canvas of billions of pixels; reading the header first lets
// such a file be refused before a decoder tries to allocate it.

export interface DeclaredSize {
  width: number;
  height: number;
}

const ascii = (bytes: Uint8Array, at: number, text: string) =>
  bytes.length >= at + text.length && [...text].every((ch, i) => bytes[at + i] === ch.charCodeAt(0));

function view(bytes: Uint8Array): DataView {
  return new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
}

function png(bytes: Uint8Array): DeclaredSize | null {
  if (bytes.length < 24 || !ascii(bytes, 12, "IHDR")) return null;
  const v = view(bytes);
  return { width: v.getUint32(16), height: v.getUint32(20) };
}

function gif(bytes: Uint8Array): DeclaredSize | null {
  if (bytes.length < 10) return null;
  const v = view(bytes);
  return { width: v.getUint16(6, true), height: v.getUint16(8, true) };
}

function bmp(bytes: Uint8Array): DeclaredSize | null {
  if (bytes.length < 26) return null;
  const v = view(bytes);
  const headerSize = v.getUint32(14, true);
  // The oldest header keeps 16-bit sides; every later one 32-bit, the height signed (top-down rows).
  if (headerSize === 12) return { width: v.getUint16(18, true), height: v.getUint16(20, true) };
  return { width: Math.abs(v.getInt32(18, true)), height: Math.abs(v.getInt32(22, true)) };
}

function webp(bytes: Uint8Array): DeclaredSize | null {
  const v = view(bytes);
  if (ascii(bytes, 12, "VP8X")) {
    if (bytes.length < 30) return null;
    const w = bytes[24]! | (bytes[25]! << 8) | (bytes[26]! << 16);
    const h = bytes[27]! | (bytes[28]! << 8) | (bytes[29]! << 16);
    return { width: w + 1, height: h + 1 };
  }
  if (ascii(bytes, 12, "VP8L")) {
    if (bytes.length < 25) return null;
    const bits = v.getUint32(21, true);
    return { width: (bits & 0x3fff) + 1, height: ((bits >>> 14) & 0x3fff) + 1 };
  }
  if (ascii(bytes, 12, "VP8 ") && bytes.length >= 30) return { width: v.getUint16(26, true) & 0x3fff, height: v.getUint16(28, true) & 0x3fff };
  return null;
}

// Start-of-frame markers: C0–CF except the Huffman table (C4), JPEG extension (C8) and arithmetic table (CC).
const isFrame = (marker: number) => marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;

function jpeg(bytes: Uint8Array): DeclaredSize | null {
  const v = view(bytes);
  let at = 2;
  while (at + 4 <= bytes.length) {
    if (bytes[at] !== 0xff) return null;
    const marker = bytes[at + 1]!;
    // Fill bytes and markers without a length.
    if (marker === 0xff) {
      at++;
      continue;
    }
    if (marker === 0xd8 || marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    if (marker === 0xd9 || marker === 0xda) return null;
    const length = v.getUint16(at + 2);
    if (isFrame(marker)) {
      if (at + 9 > bytes.length) return null;
      return { width: v.getUint16(at + 7), height: v.getUint16(at + 5) };
    }
    at += 2 + length;
  }
  return null;
}

/** The declared size of a JPEG, PNG, GIF, WebP or BMP file, whatever its name says; null for anything else. */
export function declaredSize(bytes: Uint8Array): DeclaredSize | null {
  if (bytes[0] === 0x89 && ascii(bytes, 1, "PNG")) return png(bytes);
  if (bytes[0] === 0xff && bytes[1] === 0xd8) return jpeg(bytes);
  if (ascii(bytes, 0, "GIF8")) return gif(bytes);
  if (ascii(bytes, 0, "RIFF") && ascii(bytes, 8, "WEBP")) return webp(bytes);
  if (ascii(bytes, 0, "BM")) return bmp(bytes);
  return null;
}
