// Dictionary extensions and archives (.oxt, .xpi, .zip): the spelling pair and
// the thesaurus that best fit the chosen language, each read with a cap on its
// decompressed size, since the archive's own size says nothing about that.

import { Unzip, UnzipInflate } from "fflate";
import { ImportError, MAX_IMPORT_BYTES, NO_DICTIONARY_IN_ARCHIVE, TOO_LARGE } from "./importError";

export interface ArchiveFile {
  /** The path inside the archive. */
  path: string;
  bytes: Uint8Array;
}

const NOT_CODES = new Set(["dic", "aff", "dat", "txt", "csv", "tsv", "zip", "oxt", "xpi", "the", "new", "all", "my"]);
const KEPT_REGIONS = new Set(["pt-BR", "pt-PT", "en-GB", "zh-TW"]);

const baseName = (path: string) => path.slice(path.lastIndexOf("/") + 1);
const primary = (code: string) => code.split(/[-_]/)[0]!.toLowerCase();

/** The language a dictionary file's name declares ("th_it_IT_v2.dat" → "it"), or null. */
export function languageOfFileName(path: string): string | null {
  const name = baseName(path).replace(/^(th|thes|thesaurus|hyph)_/, "");
  const found = /^([a-z]{2,3})(?:[_-]([A-Za-z]{2}))?(?=[_.-]|$)/.exec(name);
  if (!found || NOT_CODES.has(found[1]!)) return null;
  const withRegion = found[2] ? `${found[1]}-${found[2].toUpperCase()}` : "";
  return KEPT_REGIONS.has(withRegion) ? withRegion : found[1]!;
}

export function archiveScore(path: string, lang: string): number {
  const declared = languageOfFileName(path);
  let score = declared !== null && primary(declared) === primary(lang) ? 2 : 0;
  if (path.toLowerCase().includes(lang.toLowerCase().replaceAll("-", "_"))) score++;
  return score;
}

const isCandidate = (path: string) => /\.(aff|dic|dat)$/i.test(path) && !/^hyph_/i.test(baseName(path));

/** The files of the archive that are worth reading: spelling and thesaurus files, never hyphenation patterns. */
export function readArchive(bytes: Uint8Array, limit = MAX_IMPORT_BYTES): ArchiveFile[] {
  const files: ArchiveFile[] = [];
  let failure: Error | null = null;
  const unzip = new Unzip((entry) => {
    if (failure || !isCandidate(entry.name)) return;
    const chunks: Uint8Array[] = [];
    let size = 0;
    entry.ondata = (error, chunk, final) => {
      if (failure) return;
      if (error) {
        failure = error;
        return;
      }
      size += chunk.length;
      if (size > limit) {
        failure = new ImportError(TOO_LARGE, { name: baseName(entry.name) });
        entry.terminate();
        return;
      }
      chunks.push(chunk);
      if (final) {
        const whole = new Uint8Array(size);
        let at = 0;
        for (const c of chunks) {
          whole.set(c, at);
          at += c.length;
        }
        files.push({ path: entry.name, bytes: whole });
      }
    };
    entry.start();
  });
  unzip.register(UnzipInflate);
  unzip.push(bytes, true);
  if (failure) throw failure;
  return files;
}

const stem = (path: string) => path.replace(/\.[^./]+$/, "").toLowerCase();

function best(paths: readonly string[], lang: string): string | undefined {
  let chosen: string | undefined;
  let top = -1;
  for (const path of paths) {
    const score = archiveScore(path, lang);
    if (score > top) [chosen, top] = [path, score];
  }
  return chosen;
}

/** The best .dic with its .aff and the best .dat for the language; ties keep archive order. */
export function pickFromArchive(files: readonly ArchiveFile[], lang: string): ArchiveFile[] {
  const paths = files.map((f) => f.path);
  const affs = paths.filter((p) => /\.aff$/i.test(p));
  const dics = paths.filter((p) => /\.dic$/i.test(p) && affs.some((a) => stem(a) === stem(p)));
  const dic = best(dics, lang);
  const aff = dic === undefined ? undefined : affs.find((a) => stem(a) === stem(dic));
  const dat = best(paths.filter((p) => /\.dat$/i.test(p)), lang);
  const chosen = [dic, aff, dat].filter((p): p is string => p !== undefined);
  if (chosen.length === 0) throw new ImportError(NO_DICTIONARY_IN_ARCHIVE);
  return chosen.map((p) => files.find((f) => f.path === p)!);
}
