// Installed dictionaries loaded once each: a spelling dictionary as a checker, a
// thesaurus as a map. Loads in progress are shared, and one that fails is
// remembered as nothing so every later check skips it without reading again.

import { errorText } from "../../base/log";
import type { DictRecord } from "./dictRecord";
import { HunspellChecker, buildHunspellInSlices } from "./hunspell";
import type { SpellingChecker } from "./lookup";
import { parseEntries, type ThesaurusMap } from "./thesaurusEntries";
import { WordListChecker } from "./wordList";

export type LoadedDict =
  | { kind: "hunspell"; checker: HunspellChecker }
  | { kind: "wordlist"; checker: WordListChecker }
  | { kind: "thesaurus"; map: ThesaurusMap };

export interface DictionaryLoader {
  load(record: DictRecord): Promise<LoadedDict | null>;
  /** The load already finished for this id, if any: for checks that must not wait. */
  loaded(id: string): LoadedDict | null | undefined;
  forget(id: string): void;
}

/** Gives the page back between slices of a long load (typing, painting). */
export type Pause = () => Promise<void>;

const noPause: Pause = () => Promise.resolve();

export async function parseContent(record: DictRecord, text: string, pause: Pause = noPause): Promise<LoadedDict> {
  const content = JSON.parse(text) as Record<string, unknown>;
  if (record.kind === "thesaurus") {
    if (typeof content.entries !== "string") throw new Error("thesaurus without entries");
    return { kind: "thesaurus", map: parseEntries(content.entries) };
  }
  if (typeof content.aff === "string" && typeof content.dic === "string") {
    return { kind: "hunspell", checker: await buildHunspellInSlices(content.aff, content.dic, pause) };
  }
  if (Array.isArray(content.words)) {
    return { kind: "wordlist", checker: new WordListChecker(content.words.filter((w): w is string => typeof w === "string")) };
  }
  throw new Error("spelling dictionary without words");
}

export function createDictionaryLoader(
  read: (id: string) => Promise<string | null>,
  log: (tag: string, detail: string) => void,
  pause: Pause = noPause,
): DictionaryLoader {
  const done = new Map<string, LoadedDict | null>();
  const pending = new Map<string, Promise<LoadedDict | null>>();
  return {
    load(record) {
      if (done.has(record.id)) return Promise.resolve(done.get(record.id)!);
      let loading = pending.get(record.id);
      if (!loading) {
        loading = (async () => {
          let result: LoadedDict | null = null;
          try {
            const text = await read(record.id);
            if (text === null) throw new Error("no stored content");
            result = await parseContent(record, text, pause);
          } catch (error) {
            log("dictionaries", `${record.id} not loaded: ${errorText(error)}`);
          }
          // A forget() while reading means the content changed: keep this answer out of the cache.
          if (pending.get(record.id) === loading) {
            done.set(record.id, result);
            pending.delete(record.id);
          }
          return result;
        })();
        pending.set(record.id, loading);
      }
      return loading;
    },
    loaded: (id) => done.get(id),
    forget(id) {
      done.delete(id);
      pending.delete(id);
    },
  };
}

export function spellingCheckers(loaded: readonly (LoadedDict | null)[]): SpellingChecker[] {
  return loaded.flatMap((d) => (d && d.kind !== "thesaurus" ? [d.checker] : []));
}
