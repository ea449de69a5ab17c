// Thesauri in the MyThes .dat form of office suites: an encoding line, then a
// headword with its count of meaning lines, each a part of speech and terms.

import { mergeEntry, type ThesaurusMap } from "./thesaurusEntries";

const BROADER = /\((generic term|hypernym|iperonimo|hyperonym|oberbegriff)\)/i;
const ANTONYM =
  /^(antonym|antonyms|antonimo|antonimi|contrario|contrari|antónimo|antónimos|antonyme|antonymes|gegenwort|gegenteil|gegensatz|антоним|антонимы|ضد|反义词|反義語|対義語)$/i;
const SECONDARY = /^(similar term|related term)$/i;

export function parseMythes(text: string): ThesaurusMap {
  const map: ThesaurusMap = new Map();
  const lines = text.split(/\r?\n/);
  for (let i = 1; i < lines.length; i++) {
    const head = /^([^|(][^|]*)\|(\d+)\s*$/.exec(lines[i]!);
    if (!head) continue;
    const count = Number(head[2]);
    const synonyms: string[] = [];
    const secondary: string[] = [];
    const antonyms: string[] = [];
    for (const meaning of lines.slice(i + 1, i + 1 + count)) {
      for (const term of meaning.split("|").slice(1)) {
        if (BROADER.test(term)) continue;
        const note = /\s*\(([^()]*)\)\s*$/.exec(term);
        const word = (note ? term.slice(0, note.index) : term).trim();
        const label = note?.[1]?.trim() ?? "";
        if (note && ANTONYM.test(label)) antonyms.push(word);
        else if (note && SECONDARY.test(label)) secondary.push(word);
        else synonyms.push(word);
      }
    }
    mergeEntry(map, head[1]!, [...synonyms, ...secondary], antonyms);
    i += count;
  }
  return map;
}
