// Pictures Word shows as they are (PNG, JPEG, GIF, BMP), recognised by their
// first bytes rather than by what a data address claims, and their natural
// size read from the header, so no decoder runs for the common case.
import { base64ToBytes } from "../../core/bytes";

export type WordImageType = "png" | "jpg" | "gif" | "bmp";

export interface ImageSize {
  width: number;
  height: number;
}

/** The bytes of a Base64 data address; null for anything else or broken Base64. */
export function dataUrlBytes(src: string): Uint8Array | null {
  const match = /^data:[^,;]*(?:;[^,;]*)*;base64,(.*)$/is.exec(src.trim());
  if (!match) return null;
  try {
    return base64ToBytes(match[1]!.replace(/\s+/g, ""));
  } catch {
    return null;
  }
}

export function sniffType(bytes: Uint8Array): WordImageType | null {
  const b = (i: number) => bytes[i] ?? -1;
  if (b(0) === 0x89 && b(1) === 0x50 && b(2) === 0x4e && b(3) === 0x47) return "png";
  if (b(0) === 0xff && b(1) === 0xd8) return "jpg";
  if (b(0) === 0x47 && b(1) === 0x49 && b(2) === 0x46 && b(3) === 0x38) return "gif";
  if (b(0) === 0x42 && b(1) === 0x4d) return "bmp";
  return null;
}

function jpegSize(bytes: Uint8Array, view: DataView): ImageSize | null {
  let at = 2;
  while (at + 9 < bytes.length) {
    if (bytes[at] !== 0xff) return null;
    const marker = bytes[at + 1]!;
    if (marker === 0xff) {
      at++;
      continue;
    }
    const length = view.getUint16(at + 2);
    // Start-of-frame markers carry the size; C4, C8 and CC are tables.
    if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
      return { height: view.getUint16(at + 5), width: view.getUint16(at + 7) };
    }
    at += 2 + length;
  }
  return null;
}

/** The natural size in pixels from the header; null when the header is cut or unknown. */
export function naturalSize(bytes: Uint8Array, type: WordImageType): ImageSize | null {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let size: ImageSize | null = null;
  try {
    if (type === "png" && bytes.length >= 24) size = { width: view.getUint32(16), height: view.getUint32(20) };
    else if (type === "gif" && bytes.length >= 10) size = { width: view.getUint16(6, true), height: view.getUint16(8, true) };
    else if (type === "bmp" && bytes.length >= 26) size = { width: Math.abs(view.getInt32(18, true)), height: Math.abs(view.getInt32(22, true)) };
    else if (type === "jpg") size = jpegSize(bytes, view);
  } catch {
    return null;
  }
  return size && size.width > 0 && size.height > 0 ? size : null;
}
