// Importing a dictionary from a web address: a GitHub file page becomes its raw
// file, a .dic or .aff brings its sibling along, and a web page answered in
// place of the file is refused rather than installed as a word list.

import { GITHUB_BASE_URL, GITHUB_RAW_BASE_URL } from "../../core/config";
import type { Fetched } from "../../core/fileBridge";
import type { DictRecord } from "./dictRecord";
import { ImportError, MAX_IMPORT_BYTES, NOT_AN_ADDRESS, WEB_PAGE_NOT_DICTIONARY } from "./importError";
import { importFiles, type ImportDeps, type ImportFile, type ImportOptions } from "./importFiles";

export interface LinkDeps extends ImportDeps {
  fetchUrl(url: string, options: { maxBytes: number }): Promise<Fetched>;
}

/** A GitHub file page's raw file; any other address unchanged. */
export function rawAddress(address: string, github = GITHUB_BASE_URL, raw = GITHUB_RAW_BASE_URL): string {
  if (!address.toLowerCase().startsWith(`${github.toLowerCase()}/`)) return address;
  const url = new URL(address);
  const found = /^\/([^/]+)\/([^/]+)\/blob\/([^/]+)\/(.+)$/.exec(url.pathname);
  return found ? `${raw}/${found[1]}/${found[2]}/${found[3]}/${found[4]}` : address;
}

function lastSegment(url: URL): { name: string; parent: string } {
  const segments = url.pathname.split("/").filter((s) => s !== "");
  const decode = (s: string | undefined) => {
    try {
      return decodeURIComponent(s ?? "");
    } catch {
      return s ?? "";
    }
  };
  return { name: decode(segments.at(-1)) || "dizionario", parent: decode(segments.at(-2)) };
}

const isWebPage = (fetched: Fetched) => /^\s*(text\/html|application\/xhtml)/i.test(fetched.contentType);

export async function importFromAddress(address: string, options: ImportOptions, deps: LinkDeps): Promise<DictRecord[]> {
  const trimmed = address.trim();
  if (!/^https?:\/\//i.test(trimmed)) throw new ImportError(NOT_AN_ADDRESS);
  const target = rawAddress(trimmed);
  const url = new URL(target);
  const { name, parent } = lastSegment(url);
  const fetched = await deps.fetchUrl(target, { maxBytes: MAX_IMPORT_BYTES });
  if (isWebPage(fetched)) throw new ImportError(WEB_PAGE_NOT_DICTIONARY, { name });
  const files: ImportFile[] = [{ name, bytes: fetched.bytes }];
  const sibling = /\.dic$/i.test(name) ? "aff" : /\.aff$/i.test(name) ? "dic" : null;
  if (sibling) {
    const siblingUrl = new URL(url);
    siblingUrl.pathname = url.pathname.replace(/\.(dic|aff)$/i, `.${sibling}`);
    try {
      const other = await deps.fetchUrl(siblingUrl.toString(), { maxBytes: MAX_IMPORT_BYTES });
      if (!isWebPage(other)) files.push({ name: name.replace(/\.(dic|aff)$/i, `.${sibling}`), bytes: other.bytes });
    } catch {
      // Without its sibling a .dic still imports as a word list.
    }
  }
  const given = options.name?.trim() || (/^index\.[^.]+$/i.test(name) && parent ? parent : undefined);
  return importFiles(files, { ...options, name: given }, deps, target);
}
