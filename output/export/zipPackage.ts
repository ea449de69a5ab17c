// The ZIP-based document formats (EPUB, OpenDocument): a readable `mimetype`
// stored first and uncompressed, so a reader can tell the format from the
// archive's first bytes, then the parts. Pictures are already compressed:
// storing them as they are keeps a 300-page thesis quick to write.
import { zipSync, type Zippable } from "fflate";
import { utf8Bytes } from "../../core/bytes";

export interface PackagePart {
  path: string;
  data: string | Uint8Array;
}

export function zipPackage(mimetype: string, parts: readonly PackagePart[], mtime: number): Uint8Array {
  const files: Zippable = { mimetype: [utf8Bytes(mimetype), { level: 0 }] };
  for (const part of parts) {
    const text = typeof part.data === "string";
    files[part.path] = [text ? utf8Bytes(part.data as string) : (part.data as Uint8Array), { level: text ? 6 : 0 }];
  }
  return zipSync(files, { mtime });
}
