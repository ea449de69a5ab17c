// Synonyms, antonyms and idioms from Wiktionary, for the languages whose
// editions we can read. Answers are kept for the session, misses included, so
// a word is asked about once.

import { WIKTIONARY_BASE_URL } from "../../core/config";
import type { SynonymResult } from "./lookup";
import { EDITIONS, idiomsOf, languageSection, listsUnder, termsOf } from "./wiktionarySections";

export interface WiktionaryDeps {
  get(url: string): Promise<{ status: number; body: string }>;
  /** The edition's address with "{lang}" for its language, read at each look-up (a setting may change it). */
  baseUrl?: () => string;
}

const primary = (lang: string) => (lang.split(/[-_]/)[0] ?? "").toLowerCase();
const unique = (list: string[]) => [...new Set(list)];

function forms(word: string): string[] {
  const lower = word.toLowerCase();
  const capital = lower.charAt(0).toUpperCase() + lower.slice(1);
  return unique([word, lower, capital]);
}

async function wikitext(deps: WiktionaryDeps, base: string, page: string): Promise<string | null> {
  const query = new URLSearchParams({ action: "parse", page, prop: "wikitext", format: "json", formatversion: "2", origin: "*" });
  try {
    const answer = await deps.get(`${base}/w/api.php?${query.toString().replaceAll("+", "%20")}`);
    if (answer.status < 200 || answer.status > 299) return null;
    const json = JSON.parse(answer.body) as { parse?: { wikitext?: unknown } };
    return typeof json.parse?.wikitext === "string" ? json.parse.wikitext : null;
  } catch {
    return null;
  }
}

export function createWiktionary(deps: WiktionaryDeps) {
  const cache = new Map<string, Promise<SynonymResult>>();
  async function fetchResult(word: string, lang: string): Promise<SynonymResult> {
    const markers = EDITIONS[lang]!;
    const source = `Wiktionary (${lang})`;
    const base = (deps.baseUrl?.() ?? WIKTIONARY_BASE_URL).replace("{lang}", lang);
    for (const form of forms(word)) {
      const text = await wikitext(deps, base, form);
      if (text === null) continue;
      const section = languageSection(text, markers);
      const gather = (patterns: RegExp[], read: (list: string) => string[]) =>
        unique(patterns.flatMap((p) => listsUnder(section, p)).flatMap(read));
      return {
        synonyms: gather(markers.synonyms, termsOf).filter((s) => s !== word && s !== form),
        antonyms: gather(markers.antonyms, termsOf),
        idioms: gather(markers.idioms, idiomsOf),
        source,
      };
    }
    return { synonyms: [], antonyms: [], idioms: [], source };
  }
  return {
    /** Null for a language without a readable edition. */
    lookUp(word: string, lang: string): Promise<SynonymResult> | null {
      const code = primary(lang);
      if (!EDITIONS[code]) return null;
      const key = `${code}|${word}`;
      let found = cache.get(key);
      if (!found) {
        found = fetchResult(word, code);
        cache.set(key, found);
      }
      return found;
    },
  };
}
