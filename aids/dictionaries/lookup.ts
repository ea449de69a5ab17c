// Questions asked of all the loaded dictionaries of one language at once.

import type { ThesaurusMap } from "./thesaurusEntries";

export interface SpellingChecker {
  accepts(word: string): boolean;
  /** The entries the word derives from; a word list gives the word itself when listed. */
  roots(word: string): string[];
}

export interface NamedThesaurus {
  name: string;
  map: ThesaurusMap;
}

export interface SynonymResult {
  synonyms: string[];
  antonyms: string[];
  idioms: string[];
  source: string;
}

/** An elided article such as "dell'" is short and needs no dictionary of its own. */
const MAX_ELISION = 5;

/**
 * Accepted by some dictionary, or made of parts that each are: split after each
 * apostrophe and at each hyphen, since dictionaries rarely list "dell'università"
 * or "socio-economico" whole.
 */
export function acceptsAny(checkers: readonly SpellingChecker[], word: string): boolean {
  const plain = word.replaceAll("’", "'");
  const known = (w: string) => checkers.some((c) => c.accepts(w));
  if (known(plain)) return true;
  if (!/['-]/.test(plain)) return false;
  const parts = plain.split(/(?<=')|-/);
  if (parts.length < 2) return false;
  return parts.every((part) => {
    if (part === "") return false;
    if (part.endsWith("'")) return part.length <= MAX_ELISION || known(part) || known(part.slice(0, -1));
    return known(part);
  });
}

export const MAX_SYNONYMS = 40;
export const MAX_ANTONYMS = 20;

/** One result per thesaurus that knows the word, its lower-case form or one of its roots. */
export function lookUpThesauri(
  word: string,
  lang: string,
  thesauri: readonly NamedThesaurus[],
  checkers: readonly SpellingChecker[],
): SynonymResult[] {
  let lower = word;
  try {
    lower = word.toLocaleLowerCase(lang);
  } catch {
    lower = word.toLowerCase();
  }
  const keys = [...new Set([word, lower, ...checkers.flatMap((c) => c.roots(lower))])];
  const results: SynonymResult[] = [];
  for (const { name, map } of thesauri) {
    const key = keys.find((k) => map.has(k));
    if (key === undefined) continue;
    const entry = map.get(key)!;
    results.push({ synonyms: entry.synonyms.slice(0, MAX_SYNONYMS), antonyms: entry.antonyms.slice(0, MAX_ANTONYMS), idioms: [], source: name });
  }
  return results;
}
