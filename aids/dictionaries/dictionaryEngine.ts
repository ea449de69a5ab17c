// The questions the writing aids ask of the installed dictionaries, for one
// language at a time: is this word right, what could it be, what are its synonyms.

import { appliesTo, dictRecords, type DictKind, type DictRecord } from "./dictRecord";
import type { DictionaryLoader, LoadedDict } from "./dictionaryLoader";
import { acceptsAny, lookUpThesauri, type SpellingChecker, type SynonymResult } from "./lookup";
import { MAX_SUGGESTIONS, suggest } from "./suggest";

/** For each word, whether any of the language's spelling dictionaries knows it. */
export type KnownWords = (words: readonly string[]) => Promise<boolean[]>;

export interface LoadedSpelling {
  /** Names of the language's Hunspell dictionaries that loaded. */
  hunspellNames: string[];
  /** Asks every loaded spelling dictionary of the language, word lists included. */
  known: KnownWords;
}

export interface DictionaryEngine {
  /** The language's spelling dictionaries, loaded, for checks that run word by word. */
  spelling(lang: string): Promise<LoadedSpelling>;
  /** Loads the enabled dictionaries of the language and kind; the names of those that loaded. */
  prepare(lang: string, kind: DictKind): Promise<DictRecord[]>;
  accepts(word: string, lang: string): Promise<boolean>;
  suggestions(word: string, lang: string): Promise<string[]>;
  synonyms(word: string, lang: string): Promise<SynonymResult[]>;
}

export function createDictionaryEngine(records: () => readonly unknown[], loader: DictionaryLoader, now: () => number): DictionaryEngine {
  const of = (lang: string, kind: DictKind) => dictRecords(records()).filter((r) => appliesTo(r, lang, kind));
  const loadAll = async (lang: string, kind: DictKind): Promise<[DictRecord, LoadedDict][]> => {
    const list = of(lang, kind);
    const loaded = await Promise.all(list.map((r) => loader.load(r)));
    return list.flatMap((r, i) => (loaded[i] ? [[r, loaded[i]] as [DictRecord, LoadedDict]] : []));
  };
  const checkers = async (lang: string) => (await loadAll(lang, "spelling")).flatMap(([, d]) => (d.kind === "thesaurus" ? [] : [d.checker]));
  return {
    async spelling(lang) {
      const loaded = await loadAll(lang, "spelling");
      return {
        hunspellNames: loaded.flatMap(([r, d]) => (d.kind === "hunspell" ? [r.name] : [])),
        known: async (words) => {
          const checkers = loaded.flatMap(([, d]) => (d.kind === "thesaurus" ? [] : [d.checker]));
          return words.map((w) => acceptsAny(checkers, w));
        },
      };
    },
    prepare: async (lang, kind) => (await loadAll(lang, kind)).map(([r]) => r),
    accepts: async (word, lang) => acceptsAny(await checkers(lang), word),
    async suggestions(word, lang) {
      const found: string[] = [];
      for (const [, d] of await loadAll(lang, "spelling")) {
        if (d.kind !== "hunspell") continue;
        const checker = d.checker;
        const source = { accepts: (w: string) => checker.accepts(w), rep: checker.affix.rep, tryChars: checker.affix.tryChars };
        for (const s of suggest(source, word, now)) if (!found.includes(s)) found.push(s);
        if (found.length >= MAX_SUGGESTIONS) break;
      }
      return found.slice(0, MAX_SUGGESTIONS);
    },
    async synonyms(word, lang) {
      const thesauri = (await loadAll(lang, "thesaurus")).flatMap(([r, d]) => (d.kind === "thesaurus" ? [{ name: r.name, map: d.map }] : []));
      if (thesauri.length === 0) return [];
      return lookUpThesauri(word, lang, thesauri, await checkers(lang));
    },
  };
}
