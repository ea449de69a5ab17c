// A picture's height over its width, read from the first bytes of the file:
// enough to size its frame without decoding the picture.

const be16 = (b: Uint8Array, i: number) => (b[i]! << 8) | b[i + 1]!;
const be32 = (b: Uint8Array, i: number) => ((b[i]! << 24) | (b[i + 1]! << 16) | (b[i + 2]! << 8) | b[i + 3]!) >>> 0;
const le16 = (b: Uint8Array, i: number) => b[i]! | (b[i + 1]! << 8);

function size(bytes: Uint8Array): { w: number; h: number } | null {
  const b = bytes;
  if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47) return { w: be32(b, 16), h: be32(b, 20) };
  if (b.length >= 10 && b[0] === 0x47 && b[1] === 0x49 && b[2] === 0x46) return { w: le16(b, 6), h: le16(b, 8) };
  if (b.length >= 4 && b[0] === 0xff && b[1] === 0xd8) {
    let i = 2;
    while (i + 9 < b.length) {
      if (b[i] !== 0xff) return null;
      const marker = b[i + 1]!;
      if (marker === 0xff) {
        i++;
        continue;
      }
      // Start-of-frame markers carry the size; C4, C8 and CC are other tables.
      if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) return { w: be16(b, i + 7), h: be16(b, i + 5) };
      i += 2 + be16(b, i + 2);
    }
    return null;
  }
  const head = new TextDecoder().decode(b.subarray(0, 400));
  const box = /viewBox\s*=\s*["']\s*[-\d.eE]+[\s,]+[-\d.eE]+[\s,]+([\d.eE]+)[\s,]+([\d.eE]+)/.exec(head);
  return box ? { w: Number(box[1]), h: Number(box[2]) } : null;
}

/** Height ÷ width; 0.66 when the file does not say. */
export function aspectRatio(bytes: Uint8Array): number {
  const s = size(bytes);
  return s && s.w > 0 && s.h > 0 && Number.isFinite(s.w / s.h) ? s.h / s.w : 0.66;
}
