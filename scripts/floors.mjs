// Checks that imports only point down the app's floors: base (no React), core,
// the subsystems, then the shell that assembles them. A file may import from its
// own folder and from any folder its row does not forbid. Tests are checked like
// any other file, so shared test kits live below the shell too. The parser is the
// compiler's own, so only real import statements count (not comments or strings),
// and type-only and dynamic imports count as well.
import { readFileSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import ts from "typescript";
import { sourceFiles } from "./sourceFiles.mjs";

const SUBSYSTEMS = ["editor", "citations", "output", "aids", "services", "voice", "surveys", "review"];

/** Folder → the top folders and packages its files must not import. */
export const FORBIDDEN = {
  base: ["core", ...SUBSYSTEMS, "shell", "react", "react-dom", "zustand"],
  core: [...SUBSYSTEMS, "shell"],
  ...Object.fromEntries(SUBSYSTEMS.map((folder) => [folder, ["shell"]])),
};


/** The module specifiers of every import, export-from and dynamic import in one source text. */
export function importsOf(text) {
  return ts.preProcessFile(text, true, true).importedFiles.map((f) => f.fileName);
}

/** The top folder (for a relative specifier) or package name a specifier names, seen from `file` under `root`. */
function targetOf(root, file, spec) {
  if (spec.startsWith(".")) return relative(root, resolve(dirname(file), spec)).split(sep)[0];
  const parts = spec.split("/");
  return spec.startsWith("@") ? parts.slice(0, 2).join("/") : parts[0];
}

/** Every import that breaks a row of `FORBIDDEN`, as "file → specifier", sorted. */
export function findViolations(root) {
  const found = [];
  for (const [folder, forbidden] of Object.entries(FORBIDDEN)) {
    for (const file of sourceFiles(join(root, folder))) {
      for (const spec of importsOf(readFileSync(file, "utf8"))) {
        if (forbidden.includes(targetOf(root, file, spec))) found.push(`${relative(root, file)} → ${spec}`);
      }
    }
  }
  return found.sort();
}
