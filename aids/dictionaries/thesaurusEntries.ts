// A thesaurus in memory and in storage: headwords with their synonyms and
// antonyms, stored as one line per headword (headword, tab, synonyms joined by
// "|", tab, antonyms joined by "|").

export interface ThesaurusEntry {
  synonyms: string[];
  antonyms: string[];
}

export type ThesaurusMap = Map<string, ThesaurusEntry>;

/** Adds to a headword's lists what is new and is not the headword itself. */
export function mergeEntry(map: ThesaurusMap, headword: string, synonyms: readonly string[], antonyms: readonly string[]): void {
  const word = headword.trim();
  if (word === "") return;
  let entry = map.get(word);
  if (!entry) {
    entry = { synonyms: [], antonyms: [] };
    map.set(word, entry);
  }
  for (const [list, items] of [[entry.synonyms, synonyms], [entry.antonyms, antonyms]] as const) {
    for (const raw of items) {
      const item = raw.trim();
      if (item !== "" && item !== word && !list.includes(item)) list.push(item);
    }
  }
}

/** Tabs and bars inside an item would break the stored line apart. */
const flat = (item: string) => item.replace(/[\t|\r\n]+/g, " ");

export function entriesText(map: ThesaurusMap): string {
  return [...map]
    .filter(([, e]) => e.synonyms.length > 0 || e.antonyms.length > 0)
    .map(([word, e]) => `${flat(word)}\t${e.synonyms.map(flat).join("|")}\t${e.antonyms.map(flat).join("|")}`)
    .join("\n");
}

export function parseEntries(text: string): ThesaurusMap {
  const map: ThesaurusMap = new Map();
  for (const line of text.split("\n")) {
    const [word = "", synonyms = "", antonyms = ""] = line.split("\t");
    const split = (list: string) => (list === "" ? [] : list.split("|"));
    mergeEntry(map, word, split(synonyms), split(antonyms));
  }
  return map;
}
