// Importing dictionary files: archives are opened, .dic files pair with their
// .aff, thesauri are recognised by form or by name, everything else is a word
// list. Each record is stored as soon as it is made, so an error later in the
// batch leaves the earlier ones installed.

import { pickFromArchive, readArchive } from "./archive";
import { dicEntries } from "./dicFile";
import { newDictId, type DictFormat, type DictKind, type DictRecord, type ImportKind } from "./dictRecord";
import { ImportError, MAX_IMPORT_BYTES, NEEDS_BOTH_FILES, NO_SYNONYMS, NO_WORDS, TOO_LARGE } from "./importError";
import { parseMythes } from "./mythes";
import { affEncoding, decodeMythes, decodeText } from "./textDecoding";
import { entriesText } from "./thesaurusEntries";
import { parseThesaurusTable } from "./thesaurusTable";
import { parseWordList } from "./wordList";

export interface ImportFile {
  name: string;
  bytes: Uint8Array;
  path?: string;
  /** The archive a file came out of, which is what the user recognises as its source. */
  from?: string;
}

export interface ImportOptions {
  lang: string;
  kind: ImportKind;
  name?: string;
}

export interface ImportDeps {
  /** Stores a dictionary's content under its id. */
  store(id: string, contents: string): Promise<void>;
  /** Adds the record to the installed list (and drops any cached load of its id). */
  install(record: DictRecord): Promise<void>;
  now(): number;
  random(): number;
}

const extension = (name: string) => (/\.([^./\\]+)$/.exec(name)?.[1] ?? "").toLowerCase();
const withoutExtension = (name: string) => name.replace(/\.[^./\\]+$/, "");
const fileName = (path: string) => path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);

const THESAURUS_NAME = /^(th|thes|thesaurus|syn|synonyms|sinonimi)[_-]/i;

function looksLikeThesaurus(file: ImportFile, kind: ImportKind): boolean {
  if (kind === "thesaurus" || kind === "antonyms" || extension(file.name) === "dat") return true;
  if (kind !== "auto") return false;
  if (THESAURUS_NAME.test(fileName(file.name))) return true;
  const head = decodeText(file.bytes.subarray(0, 4000));
  return head.includes("=>") || /[;\t][^\n]*[|,]/.test(head);
}

function expandArchives(files: readonly ImportFile[], lang: string): ImportFile[] {
  return files.flatMap((file) => {
    if (!/^(oxt|xpi|zip)$/.test(extension(file.name))) return [file];
    return pickFromArchive(readArchive(file.bytes), lang).map((entry) => ({ name: fileName(entry.path), bytes: entry.bytes, from: fileName(file.name) }));
  });
}

export async function importFiles(files: readonly ImportFile[], options: ImportOptions, deps: ImportDeps, source?: string): Promise<DictRecord[]> {
  for (const file of files) {
    if (file.bytes.length > MAX_IMPORT_BYTES) throw new ImportError(TOO_LARGE, { name: file.name });
  }
  const all = expandArchives(files, options.lang);
  const created: DictRecord[] = [];
  const make = async (file: ImportFile, kind: DictKind, format: DictFormat, count: number, content: unknown) => {
    const record: DictRecord = {
      id: newDictId(deps.now(), deps.random),
      name: options.name?.trim() || withoutExtension(fileName(file.name)),
      lang: options.lang,
      kind,
      format,
      source: source ?? file.from ?? fileName(file.name),
      count,
      enabled: true,
      added: deps.now(),
    };
    await deps.store(record.id, JSON.stringify(content));
    await deps.install(record);
    created.push(record);
  };

  const used = new Set<ImportFile>();
  const affs = all.filter((f) => extension(f.name) === "aff");
  const spellingAllowed = options.kind !== "thesaurus" && options.kind !== "antonyms";
  for (const dic of all.filter((f) => extension(f.name) === "dic")) {
    const base = withoutExtension(fileName(dic.name)).toLowerCase();
    const aff = affs.find((a) => withoutExtension(fileName(a.name)).toLowerCase() === base) ?? (affs.length === 1 ? affs[0] : undefined);
    if (!aff || !spellingAllowed) continue;
    const encoding = affEncoding(aff.bytes);
    const affText = decodeText(aff.bytes, encoding);
    const dicText = decodeText(dic.bytes, encoding);
    let count = 0;
    for (const _ of dicEntries(dicText)) count++;
    if (count === 0) throw new ImportError(NO_WORDS, { name: dic.name });
    used.add(dic).add(aff);
    await make(dic, "spelling", "hunspell", count, { aff: affText, dic: dicText });
  }

  for (const file of all) {
    const ext = extension(file.name);
    if (used.has(file) || ext === "aff" || ext === "idx") continue;
    if (looksLikeThesaurus(file, options.kind)) {
      let entries = "";
      try {
        const map = ext === "dat" ? parseMythes(decodeMythes(file.bytes)) : parseThesaurusTable(file.name, decodeText(file.bytes), options.kind === "antonyms");
        entries = entriesText(map);
      } catch {
        // A malformed JSON file has no entries to offer, like an empty one.
      }
      if (entries === "") throw new ImportError(NO_SYNONYMS, { name: file.name });
      const format: DictFormat = ext === "dat" ? "mythes" : ext === "json" ? "json" : "table";
      await make(file, "thesaurus", format, entries.split("\n").length, { entries });
      continue;
    }
    let words: string[];
    try {
      words = parseWordList(file.name, decodeText(file.bytes));
    } catch {
      words = [];
    }
    if (words.length === 0) throw new ImportError(NO_WORDS, { name: file.name });
    await make(file, "spelling", ext === "json" ? "json" : "wordlist", words.length, { words });
  }
  if (created.length === 0) throw new ImportError(NEEDS_BOTH_FILES);
  return created;
}
