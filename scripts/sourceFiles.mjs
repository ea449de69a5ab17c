// The front end's source files under a folder, for the scripts that read them.
import { readdirSync } from "node:fs";
import { join } from "node:path";

const SOURCE_FILE = /\.tsx?$/;

/** Every .ts and .tsx file under `dir` that `keep` accepts by name; a missing folder has none. */
export function* sourceFiles(dir, keep = () => true) {
  let entries;
  try {
    entries = readdirSync(dir, { withFileTypes: true });
  } catch {
    return;
  }
  for (const entry of entries) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* sourceFiles(path, keep);
    else if (SOURCE_FILE.test(entry.name) && keep(entry.name)) yield path;
  }
}
