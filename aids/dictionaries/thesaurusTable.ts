// Thesauri as tables and lists: JSON, "a, b => c" lines, CSV/TSV rows of
// headword, synonyms and antonyms, or plain lines of mutual synonyms.

import { mergeEntry, type ThesaurusMap } from "./thesaurusEntries";

const HEADER_WORDS = new Set(["word", "parola", "term", "termine", "lemma", "wort", "palabra", "mot", "слово", "词", "単語", "كلمة"]);

const items = (text: string) =>
  text
    .split(/[,|]/)
    .map((s) => s.trim())
    .filter((s) => s !== "");

const strings = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

function parseJson(text: string, add: (word: string, synonyms: string[], antonyms: string[]) => void): void {
  const value: unknown = JSON.parse(text);
  if (Array.isArray(value)) {
    for (const item of value) {
      if (typeof item !== "object" || item === null) continue;
      const o = item as Record<string, unknown>;
      const word = typeof o.word === "string" ? o.word : typeof o.term === "string" ? o.term : "";
      add(word, strings(o.synonyms), strings(o.antonyms));
    }
  } else if (typeof value === "object" && value !== null) {
    for (const [word, entry] of Object.entries(value)) {
      if (Array.isArray(entry)) add(word, strings(entry), []);
      else if (typeof entry === "object" && entry !== null) {
        const o = entry as Record<string, unknown>;
        add(word, strings(o.synonyms), strings(o.antonyms));
      }
    }
  }
}

/** `antonymsOnly` files list contraries: everything a line gives goes to the antonyms. */
export function parseThesaurusTable(name: string, text: string, antonymsOnly = false): ThesaurusMap {
  const map: ThesaurusMap = new Map();
  const add = (word: string, synonyms: string[], antonyms: string[]) =>
    antonymsOnly ? mergeEntry(map, word, [], [...synonyms, ...antonyms]) : mergeEntry(map, word, synonyms, antonyms);
  if (/\.json$/i.test(name)) {
    parseJson(text, add);
    return map;
  }
  let firstData = true;
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    if (line === "" || line.startsWith("#") || line.startsWith("//")) continue;
    const isFirst = firstData;
    firstData = false;
    if (line.includes("=>")) {
      const [left = "", right = ""] = line.split("=>");
      for (const word of items(left)) add(word, items(right), []);
    } else if (/[\t;]/.test(line)) {
      const fields = line.split(line.includes("\t") ? "\t" : ";").map((f) => f.trim().replace(/^"(.*)"$/, "$1").trim());
      const head = fields[0] ?? "";
      if (isFirst && HEADER_WORDS.has(head.toLowerCase())) continue;
      add(head, items(fields[1] ?? ""), items(fields[2] ?? ""));
    } else {
      const group = items(line);
      for (const word of group) add(word, group, []);
    }
  }
  return map;
}
