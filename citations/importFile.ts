// The file chooser offers .bib and .json together; the name decides the reader,
// because a CSL-JSON file and a BibTeX file can both begin with almost anything.
import { parseBibtex } from "./bibtex";
import { parseCslJson } from "./cslJson";
import type { ImportResult } from "./importResult";

export function isCslJsonName(fileName: string): boolean {
  return fileName.toLowerCase().endsWith(".json");
}

/** Throws only for a .json file that is not JSON, with the JSON reader's message. */
export function parseSourceFile(fileName: string, text: string): ImportResult {
  return isCslJsonName(fileName) ? parseCslJson(text) : parseBibtex(text);
}
