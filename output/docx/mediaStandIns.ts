// Pictures stand in the document as a few bytes while it is written: the
// writer would otherwise hash and compress megabytes of JPEG that no zip
// shrinks. The real bytes replace the stand-ins once the parts are open, and
// are stored uncompressed.
import type { DocxParts } from "./docxPackage";

const TAG = [0x66, 0x78, 0x2d, 0x6d, 0x65, 0x64, 0x69, 0x61]; // "fx-media"

const key = (bytes: Uint8Array): string | null => {
  if (bytes.length !== 16) return null;
  for (let i = 0; i < TAG.length; i++) if (bytes[4 + i] !== TAG[i]) return null;
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
};

export class MediaStandIns {
  private readonly real = new Map<string, Uint8Array>();

  /** A unique stand-in for `data`, starting with its own signature bytes. */
  standIn(data: Uint8Array): Uint8Array {
    const stand = new Uint8Array(16);
    stand.set(data.subarray(0, 4));
    stand.set(TAG, 4);
    new DataView(stand.buffer).setUint32(12, this.real.size);
    this.real.set(key(stand)!, data);
    return stand;
  }

  /** Puts the real pictures in place of their stand-ins. */
  restore(parts: DocxParts): void {
    for (const [path, data] of parts) {
      if (!path.startsWith("word/media/") || typeof data === "string") continue;
      const k = key(data);
      const real = k === null ? undefined : this.real.get(k);
      if (real) parts.set(path, real);
    }
  }
}
