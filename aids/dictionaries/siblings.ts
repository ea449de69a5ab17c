// A .dic chosen without its .aff (or the other way round) usually has it right
// beside it: read it from the same folder, so a single pick imports as Hunspell.

import type { ImportFile } from "./importFiles";

const SIBLING: Readonly<Record<string, string>> = { dic: "aff", aff: "dic" };

export async function withSiblings(files: readonly ImportFile[], read: (path: string) => Promise<Uint8Array>): Promise<ImportFile[]> {
  const chosen = new Set(files.map((f) => (f.path ?? f.name).toLowerCase()));
  const added: ImportFile[] = [];
  for (const file of files) {
    const found = /^(.*)\.(dic|aff)$/i.exec(file.path ?? "");
    if (!found) continue;
    const path = `${found[1]}.${SIBLING[found[2]!.toLowerCase()]}`;
    if (chosen.has(path.toLowerCase())) continue;
    chosen.add(path.toLowerCase());
    try {
      added.push({ name: path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1), bytes: await read(path), path });
    } catch {
      // No sibling on disk: the file imports on its own.
    }
  }
  return [...files, ...added];
}
