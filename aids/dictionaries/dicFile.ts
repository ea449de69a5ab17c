// The word file of a Hunspell dictionary: a word per line with its flag field.

import type { FlagTable } from "./flags";

/** Words mapped to their homonyms' interned flag sets: one string, or several for a true homonym. */
export type WordMap = Map<string, string | string[]>;

export interface DicEntry {
  word: string;
  /** The flag field as written after "/", "" when there is none. */
  flags: string;
}

/** Where the word ends: the first "/", tab or space not escaped by a backslash. */
export function splitDicLine(line: string): DicEntry {
  let word = "";
  let i = 0;
  for (; i < line.length; i++) {
    const c = line[i]!;
    if (c === "\\" && i + 1 < line.length) {
      word += line[++i];
      continue;
    }
    if (c === "/" || c === "\t" || c === " ") break;
    word += c;
  }
  if (line[i] !== "/") return { word, flags: "" };
  const rest = line.slice(i + 1);
  const end = rest.search(/[\t ]/);
  return { word, flags: end < 0 ? rest : rest.slice(0, end) };
}

/** The entries of a .dic text, skipping its count line, blank lines and comments. */
export function* dicEntries(text: string): Generator<DicEntry> {
  const lines = text.split(/\r?\n/);
  const start = /^\s*\d+\s*$/.test(lines[0] ?? "") ? 1 : 0;
  for (let n = start; n < lines.length; n++) {
    const line = lines[n]!;
    if (line.trim() === "" || line.startsWith("\t") || line.startsWith("#")) continue;
    const entry = splitDicLine(line.trimEnd());
    if (entry.word !== "") yield entry;
  }
}

export function addHomonym(words: WordMap, word: string, flags: string): void {
  const found = words.get(word);
  if (found === undefined) words.set(word, flags);
  else if (typeof found === "string") words.set(word, [found, flags]);
  else found.push(flags);
}

export function parseDicFile(text: string, table: FlagTable, clean: (word: string) => string): { words: WordMap; count: number } {
  const words: WordMap = new Map();
  let count = 0;
  for (const entry of dicEntries(text)) {
    addHomonym(words, clean(entry.word), table.set(entry.flags));
    count++;
  }
  return { words, count };
}
